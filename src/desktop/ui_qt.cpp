#include "desktop/ui_qt.hpp"

#include <algorithm>

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeView>
#include <QUrl>

#include "desktop/graphics_qt.hpp"
#include "desktop/printer_header_dialog.hpp"
#include "desktop/screen_image_qt.hpp"

// The help pages are compiled into the GUI library, a static library: the
// resource must be pulled in by name or the linker leaves it out.
static void InitHelpResources() { Q_INIT_RESOURCE(help); }

namespace zephora {
namespace {

QMessageBox::Icon ToQtIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information:
      return QMessageBox::Information;
    case MessageIcon::Exclamation:
      return QMessageBox::Warning;
    case MessageIcon::Critical:
      return QMessageBox::Critical;
    case MessageIcon::Question:
      return QMessageBox::Question;
    case MessageIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

const QSize kHelpWindowSize(760, 560);
const QSize kFileDialogSize(760, 500);

QString HelpPageUrl(const std::string& page) { return "qrc:/help/" + QString::fromStdString(page) + ".html"; }

}  // namespace

std::string FileDialogFilter(const std::string& filterText, const std::string& pattern) {
  if (pattern.empty() || filterText.find("(" + pattern + ")") != std::string::npos) {
    return filterText;
  }
  return filterText + " (" + pattern + ")";
}

bool HelpPageExists(const std::string& page) {
  // Page names are plain words; anything else cannot reach outside the help folder.
  static const QRegularExpression kPlainName("^[A-Za-z0-9_-]+$");
  const QString name = QString::fromStdString(page);
  return kPlainName.match(name).hasMatch() && QFile::exists(":/help/" + name + ".html");
}

QtUi::QtUi() {
  InitHelpResources();
  if (QCoreApplication::instance() != nullptr) {
    QCoreApplication::instance()->installEventFilter(this);
  }
}

QtUi::~QtUi() {
  while (busyDepth_ > 0) {
    SetBusy(false);
  }
}

QWidget* QtUi::OwnerWindow() const {
  // A window a screen hid on its way elsewhere owns nothing: a box opens on
  // the program's window that is still on view.
  const auto shown = [](QWidget* window) { return window != nullptr && window->isVisible(); };
  if (QWidget* modal = QApplication::activeModalWidget(); shown(modal)) {
    return modal;
  }
  if (QWidget* active = QApplication::activeWindow(); shown(active)) {
    return active;
  }
  // Where no window is active (no window manager hands the activation
  // round), the program's window that last had the keyboard.
  if (QWidget* focused = QApplication::focusWidget(); focused != nullptr && shown(focused->window())) {
    return focused->window();
  }
  if (shown(lastActive_.data())) {
    return lastActive_;
  }
  QWidget* owner = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->isVisible() && top != helpWindow_.get() && (top->windowFlags() & Qt::WindowType_Mask) != Qt::Tool &&
        !top->inherits("QMenu")) {
      owner = top;
    }
  }
  return owner;
}

bool QtUi::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::WindowActivate && watched->isWidgetType()) {
    auto* window = static_cast<QWidget*>(watched);
    if (window->isWindow() && window != helpWindow_.get()) {
      lastActive_ = window;
    }
  }
  return QObject::eventFilter(watched, event);
}

void QtUi::ShowMessage(const std::string& text, const std::string& title, MessageIcon icon) {
  QWidget* owner = OwnerWindow();
  QMessageBox box(ToQtIcon(icon), QString::fromStdString(title), QString::fromStdString(text), QMessageBox::Ok, owner);
  box.exec();
}

bool QtUi::AskYesNo(const std::string& text, const std::string& title) {
  QWidget* owner = OwnerWindow();
  QMessageBox box(QMessageBox::Question, QString::fromStdString(title), QString::fromStdString(text),
                  QMessageBox::Yes | QMessageBox::No, owner);
  box.setDefaultButton(QMessageBox::Yes);
  return box.exec() == QMessageBox::Yes;
}

bool QtUi::AskYesNoDefaultNo(const std::string& text, const std::string& title) {
  QWidget* owner = OwnerWindow();
  QMessageBox box(QMessageBox::Question, QString::fromStdString(title), QString::fromStdString(text),
                  QMessageBox::Yes | QMessageBox::No, owner);
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

YesNoCancel QtUi::AskYesNoCancel(const std::string& text, const std::string& title) {
  QWidget* owner = OwnerWindow();
  QMessageBox box(QMessageBox::Question, QString::fromStdString(title), QString::fromStdString(text),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, owner);
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec()) {
    case QMessageBox::Yes:
      return YesNoCancel::Yes;
    case QMessageBox::No:
      return YesNoCancel::No;
    default:
      return YesNoCancel::Cancel;
  }
}

void QtUi::Beep() { QApplication::beep(); }

void QtUi::SetBusy(bool busy) {
  if (busy) {
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    ++busyDepth_;
  } else if (busyDepth_ > 0) {
    QApplication::restoreOverrideCursor();
    --busyDepth_;
  }
}

std::optional<std::string> QtUi::ChooseFile(FileJob job, const std::string& proposedName, const std::string& filterText,
                                            const std::string& pattern) {
  QWidget* owner = OwnerWindow();
  QFileDialog dialog(owner);
  dialog.setDirectory(QDir::currentPath());
  // Room for a file's name, size, type and date side by side; the zoom
  // scales it with the type.
  dialog.resize(kFileDialogSize);
  if (auto* panes = dialog.findChild<QSplitter*>()) {
    panes->setSizes({kFileDialogSize.width() / 5, kFileDialogSize.width() * 4 / 5});
  }
  if (auto* files = dialog.findChild<QTreeView*>("treeView")) {
    files->header()->resizeSection(0, kFileDialogSize.width() * 3 / 10);
  }
  const QString filter = QString::fromStdString(FileDialogFilter(filterText, pattern));
  if (job == FileJob::Open) {
    // A file kept under another name can be opened too.
    dialog.setNameFilters({filter, QStringLiteral("All files (*)")});
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  } else {
    dialog.setNameFilter(filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without an extension gets the filter's.
    const auto dot = pattern.rfind('.');
    if (pattern.rfind("*.", 0) == 0 && dot != std::string::npos) {
      dialog.setDefaultSuffix(QString::fromStdString(pattern.substr(dot + 1)));
    }
  }
  dialog.selectNameFilter(filter);
  if (!proposedName.empty()) {
    dialog.selectFile(QString::fromStdString(proposedName));
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return std::nullopt;
  }
  return QFileInfo(dialog.selectedFiles().first()).absoluteFilePath().toStdString();
}

std::string QtUi::AskReportHeader() {
  QWidget* owner = OwnerWindow();
  return AskPrinterHeader(owner);
}

// The print preview of the graphics library, in front of the screen that asked,
// which has the keyboard back afterwards; a message where the library is missing.
template <typename Print>
void QtUi::PrintThroughGraphics(Print print) {
  const GraphicsServices* graphics = Graphics();
  if (graphics == nullptr) {
    ShowMessage(GraphicsLoadError(), "Printer", MessageIcon::Critical);
    return;
  }
  QWidget* owner = OwnerWindow();
  print(*graphics, owner);
}

void QtUi::PrintPages(const TextPages& job) {
  PrintThroughGraphics(
      [&job](const GraphicsServices& graphics, QWidget* owner) { graphics.printTextPages(job, owner); });
}

void QtUi::PrintImage(const PrintedImage& image) {
  PrintThroughGraphics(
      [&image](const GraphicsServices& graphics, QWidget* owner) { graphics.printImage(ToQImage(image), owner); });
}

void QtUi::ShowHelp(const std::string& page) {
  // A page the program does not have shows nothing.
  if (!HelpPageExists(page)) {
    return;
  }
  if (!helpWindow_) {
    helpWindow_ = std::make_unique<QTextBrowser>();
    helpWindow_->setObjectName("HelpWindow");
    helpWindow_->setWindowTitle("Zephora Win95 Help");
    helpWindow_->setOpenExternalLinks(false);
    // The pages carry no style of their own: headings in the program's blue,
    // table headings on its cyan, and a margin around the text.
    helpWindow_->document()->setDocumentMargin(14);
    helpWindow_->document()->setDefaultStyleSheet(
        "h1 { color: #1c3faa; } h2 { color: #1c3faa; margin-top: 14px; } th { background-color: #00c8d2; }");
    helpWindow_->resize(kHelpWindowSize);
    QObject::connect(helpWindow_.get(), &QTextBrowser::sourceChanged, helpWindow_.get(), [browser = helpWindow_.get()] {
      const QString title = browser->documentTitle();
      browser->setWindowTitle(title.isEmpty() ? QString("Zephora Win95 Help") : title);
    });
  }
  helpWindow_->setSource(QUrl(HelpPageUrl(page)));
  // The help stands beside the program: it never holds up the screen that
  // opened it. It opens centred on the program, as large as the display
  // leaves room for up to its own size, and Escape closes it.
  helpWindow_->setWindowModality(Qt::NonModal);
  if (!helpWindow_->isVisible()) {
    const QWidget* owner = OwnerWindow();
    if (const QScreen* screen = owner != nullptr ? owner->screen() : helpWindow_->screen()) {
      helpWindow_->resize(kHelpWindowSize.boundedTo(screen->availableGeometry().size()));
    }
  }
  helpWindow_->show();
  helpWindow_->raise();
  helpWindow_->activateWindow();
}

}  // namespace zephora
