#include "app/settings_screen.hpp"

#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpressionValidator>

#include "base/number_text.hpp"
#include "storage/file_stamp.hpp"
#include "storage/settings_file.hpp"
#include "widgets/colours_qt.hpp"
#include "widgets/forms_qt.hpp"
#include "widgets/labels_qt.hpp"

namespace zephora {
namespace {

QLineEdit* YellowField(const char* name, int maxLength, QWidget* parent) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(name);
  field->setMaxLength(maxLength);
  Paint(*field, QPalette::Base, kYellow);
  Paint(*field, QPalette::Text, Qt::black);
  // Neither setting may hold a double quote, which ends a text in the settings file.
  field->setValidator(new QRegularExpressionValidator(QRegularExpression("[^\"]*"), field));
  return field;
}

bool IsEnter(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

// A key that puts a character into a field, or edits it (Backspace):
// arrows, Tab and the like move around without typing.
bool IsTypingKey(const QKeyEvent& key) {
  if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab || key.key() == Qt::Key_Escape) {
    return false;
  }
  if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
    return false;
  }
  return key.key() == Qt::Key_Backspace || !key.text().isEmpty();
}

// Leaving the window for another program is not leaving the field.
bool LeavesTheField(const QFocusEvent& focus) {
  return focus.reason() != Qt::ActiveWindowFocusReason && focus.reason() != Qt::PopupFocusReason;
}

std::string WithoutOuterBlanks(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) {
    return "";
  }
  const auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

}  // namespace

SettingsScreen::SettingsScreen(SessionState& state, UiServices& ui, QWidget* parent)
    : ProgramDialog(parent), state_(state), ui_(ui) {
  setObjectName("ChangeFnt");
  setWindowTitle("Personalize");
  setFixedSize(Twips(3750), Twips(4875));
  setAutoFillBackground(true);
  Paint(*this, QPalette::Window, kGrey);
  setFont(QFont("DejaVu Sans", 8, QFont::Bold));

  auto* frame = new QGroupBox("Change Printer Font", this);
  frame->setObjectName("Frame1");
  frame->setGeometry(TwipsRect(120, 90, 3510, 1860));
  const char* const kFontCaptions[] = {"Standard Printer Font", "Courier New 10 point font",
                                       "Courier New 11 point font", "Courier New 12 point font"};
  for (int index = 0; index < 4; ++index) {
    auto* button = new QRadioButton(kFontCaptions[index], frame);
    button->setObjectName(QString("PtrFt%1").arg(index));
    button->setGeometry(TwipsRect(180, 360 + index * 360, 3240, 330));
    fontButtons_[static_cast<std::size_t>(index)] = button;
    // The choice takes effect at once; the file is written on leaving.
    connect(button, &QRadioButton::clicked, this,
            [this, index] { state_.PrinterFontChoice = static_cast<Int16>(index); });
  }

  auto* currencyLabel = CyanLabel(this, "  Change Currency Symbol.", TwipsRect(120, 2130, 3510, 480), "Label2");
  currencyLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  inCurrency_ = YellowField("InCurrency", 2, this);
  inCurrency_->setAlignment(Qt::AlignCenter);
  inCurrency_->setGeometry(TwipsRect(3030, 2175, 540, 390));

  auto* nameLabel = CyanLabel(this, "Type in your name", TwipsRect(120, 2790, 3510, 1020), "Label3");
  nameLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  nameLabel->setContentsMargins(0, Twips(60), 0, 0);
  inMyName_ = YellowField("InMyName", 97, this);
  inMyName_->setGeometry(TwipsRect(210, 3300, 3330, 390));

  exitFonts_ = new QPushButton("E&xit to Menu", this);
  exitFonts_->setObjectName("ExitFonts");
  exitFonts_->setAutoDefault(true);  // Enter on the button leaves the screen
  exitFonts_->setGeometry(TwipsRect(840, 4050, 2070, 540));
  connect(exitFonts_, &QPushButton::clicked, this, [this] { ExitClicked(); });

  setTabOrder(fontButtons_[3], inCurrency_);
  setTabOrder(inCurrency_, inMyName_);
  setTabOrder(inMyName_, exitFonts_);

  // The load: the settings in use.
  const int choice = state_.PrinterFontChoice >= 0 && state_.PrinterFontChoice <= 3 ? state_.PrinterFontChoice : 0;
  fontButtons_[static_cast<std::size_t>(choice)]->setChecked(true);
  inCurrency_->setText(QString::fromStdString(state_.CurrencySymbol));
  inMyName_->setText(QString::fromStdString(state_.OwnerName));

  inCurrency_->installEventFilter(this);
  inMyName_->installEventFilter(this);
}

bool SettingsScreen::eventFilter(QObject* watched, QEvent* event) {
  if (watched == inCurrency_) {
    switch (event->type()) {
      case QEvent::KeyPress:
        return CurrencyKeyPress(static_cast<QKeyEvent&>(*event));
      case QEvent::MouseButtonPress:
        // A click starts a new symbol.
        state_.EditFlag = 1;
        inCurrency_->clear();
        break;
      case QEvent::FocusOut:
        if (state_.EditFlag == 1 && LeavesTheField(static_cast<QFocusEvent&>(*event))) {
          // A one-character symbol is shown with a blank before it.
          inCurrency_->setText(QString::fromStdString(RightJustify(inCurrency_->text().toStdString(), 2)));
          state_.EditFlag = 0;
        }
        break;
      default:
        break;
    }
  } else if (watched == inMyName_) {
    switch (event->type()) {
      case QEvent::KeyPress:
        return NameKeyPress(static_cast<QKeyEvent&>(*event));
      case QEvent::FocusOut:
        if (LeavesTheField(static_cast<QFocusEvent&>(*event))) {
          state_.OwnerName = inMyName_->text().toStdString();
        }
        break;
      default:
        break;
    }
  }
  return QDialog::eventFilter(watched, event);
}

bool SettingsScreen::CurrencyKeyPress(QKeyEvent& key) {
  if (key.text() == "\"") {
    ui_.Beep();
    return true;
  }
  if (IsEnter(key)) {
    inMyName_->setFocus(Qt::TabFocusReason);
    return true;
  }
  // The first keystroke replaces the symbol shown.
  if (IsTypingKey(key) && state_.EditFlag == 0) {
    inCurrency_->clear();
    state_.EditFlag = 1;
  }
  return false;
}

bool SettingsScreen::NameKeyPress(QKeyEvent& key) {
  if (key.text() == "\"") {
    ui_.Beep();
    return true;
  }
  if (IsEnter(key)) {
    exitFonts_->setFocus(Qt::TabFocusReason);
    return true;
  }
  return false;
}

void SettingsScreen::ExitClicked() {
  // The access key does not move the focus, so the fields are taken as they stand.
  if (state_.EditFlag == 1) {
    inCurrency_->setText(QString::fromStdString(RightJustify(inCurrency_->text().toStdString(), 2)));
    state_.EditFlag = 0;
  }
  state_.OwnerName = inMyName_->text().toStdString();
  state_.CurrencySymbol = WithoutOuterBlanks(inCurrency_->text().toStdString());
  SaveSettings();
  AllowClose();
  accept();
}

void SettingsScreen::SaveSettings() {
  // Without a usable folder (start-up said so) the settings hold for this
  // run only.
  if (state_.ProgramFolder.empty()) {
    return;
  }
  const std::filesystem::path file = std::filesystem::path(state_.ProgramFolder) / kSettingsFileName;
  if (StampOfFile(file) != state_.SettingsFileStamp &&
      !ui_.AskYesNoDefaultNo(
          std::string(" ") + kSettingsFileName + " was changed by another program since you opened it. Replace it? ",
          "Changed File on Disk")) {
    return;
  }
  // A failed save keeps the settings for this run only, and says why.
  const SaveResult saved = SaveSettingsFile(state_, file);
  if (!saved) {
    ui_.ShowMessage(saved.written.string() + " was not saved. " + SaveFailureText(saved), "Saving Error");
    return;
  }
  state_.SettingsFileStamp = StampOfFile(file);
}

void SettingsScreen::keyPressEvent(QKeyEvent* event) {
  // Enter presses "E&xit to Menu" only when that button has the focus (it
  // handles the key itself then); elsewhere, as on a font button, it does nothing.
  if (IsEnter(*event)) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace zephora
