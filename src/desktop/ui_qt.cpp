#include "desktop/ui_qt.hpp"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

#include "desktop/print_pages_qt.hpp"
#include "desktop/printer_header_dialog.hpp"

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

QtUi::QtUi() { InitHelpResources(); }

QtUi::~QtUi() {
  while (busyDepth_ > 0) {
    SetBusy(false);
  }
}

void QtUi::ShowMessage(const std::string& text, const std::string& title, MessageIcon icon) {
  QMessageBox box(ToQtIcon(icon), QString::fromStdString(title), QString::fromStdString(text), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.exec();
}

bool QtUi::AskYesNo(const std::string& text, const std::string& title) {
  QMessageBox box(QMessageBox::Question, QString::fromStdString(title), QString::fromStdString(text),
                  QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
  box.setDefaultButton(QMessageBox::Yes);
  return box.exec() == QMessageBox::Yes;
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
  QFileDialog dialog(QApplication::activeWindow());
  dialog.setDirectory(QDir::currentPath());
  const QString filter = QString::fromStdString(FileDialogFilter(filterText, pattern));
  dialog.setNameFilter(filter);
  dialog.selectNameFilter(filter);
  if (job == FileJob::Open) {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
  }
  if (!proposedName.empty()) {
    dialog.selectFile(QString::fromStdString(proposedName));
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return std::nullopt;
  }
  return QFileInfo(dialog.selectedFiles().first()).absoluteFilePath().toStdString();
}

std::string QtUi::AskReportHeader() { return AskPrinterHeader(QApplication::activeWindow()); }

void QtUi::PrintPages(const TextPages& job) { PrintTextPagesWithPreview(job, QApplication::activeWindow()); }

void QtUi::PrintImage(const PrintedImage& image) {
  PrintImageWithPreview(ToQImage(image), QApplication::activeWindow());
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
    // Its size when the window manager does not maximise it.
    helpWindow_->resize(760, 560);
    QObject::connect(helpWindow_.get(), &QTextBrowser::sourceChanged, helpWindow_.get(), [browser = helpWindow_.get()] {
      const QString title = browser->documentTitle();
      browser->setWindowTitle(title.isEmpty() ? QString("Zephora Win95 Help") : title);
    });
  }
  helpWindow_->setSource(QUrl(HelpPageUrl(page)));
  // The help stands beside the program: it never holds up the screen that opened it.
  helpWindow_->setWindowModality(Qt::NonModal);
  helpWindow_->showMaximized();
  helpWindow_->raise();
  helpWindow_->activateWindow();
}

}  // namespace zephora
