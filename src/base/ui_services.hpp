// What screens ask of the desktop: message boxes, questions, the beep, the
// busy pointer, the file chooser, the report-header dialog and the help
// viewer. Screens talk to this interface only; the program gives them the Qt
// implementation, the command-line companion a recording one
// (printing/recording_ui.hpp) and the tests a scripted one, so that no
// test ever waits on a modal dialog.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/outcome.hpp"

namespace zephora {

class TextPages;
struct PrintedImage;

// Help pages the program ships (data/help/<page>.html, built in as resources).
inline constexpr const char* kHowToUseHelpPage = "how-to-use";
inline constexpr const char* kHowToGetRichHelpPage = "how-to-get-rich";
// The averages and ratios screen's F1: what each of its figures means.
inline constexpr const char* kTrendAveragesHelpPage = "trend-averages";

enum class MessageIcon { None, Information, Exclamation, Critical, Question };

enum class FileJob { Open, Save };

enum class YesNoCancel { Yes, No, Cancel };

class UiServices {
 public:
  virtual ~UiServices() = default;

  // A modal message box with one OK button.
  virtual void ShowMessage(const std::string& text, const std::string& title, MessageIcon icon = MessageIcon::None) = 0;
  // A modal question with Yes and No; true for Yes.
  virtual bool AskYesNo(const std::string& text, const std::string& title) = 0;
  // The same question with No as the button Enter presses, for a question
  // whose Yes loses something.
  virtual bool AskYesNoDefaultNo(const std::string& text, const std::string& title) { return AskYesNo(text, title); }
  // A modal question with Yes, No and Cancel, as a text editor asks before
  // leaving a changed document. Without a Cancel of its own it is the Yes/No question.
  virtual YesNoCancel AskYesNoCancel(const std::string& text, const std::string& title) {
    return AskYesNo(text, title) ? YesNoCancel::Yes : YesNoCancel::No;
  }
  // The sound of a dropped key.
  virtual void Beep() = 0;
  // The busy mouse pointer on (true) or back to normal (false).
  virtual void SetBusy(bool busy) = 0;
  // The system's open or save dialog; nullopt when cancelled or failed.
  virtual std::optional<std::string> ChooseFile(FileJob job, const std::string& proposedName,
                                                const std::string& filterText, const std::string& pattern) = 0;
  // The one-line report header; "1" when the user cancelled.
  virtual std::string AskReportHeader() = 0;
  // Shows a help page in the help window, which does not block the caller.
  virtual void ShowHelp(const std::string& page) = 0;
  // Prints a recorded text report through the print dialog (the system's
  // printers and a PDF file), with a print preview offered first.
  virtual void PrintPages(const TextPages& job) = 0;
  // Prints a picture of a screen, fitted on one page, through the same dialog.
  virtual void PrintImage(const PrintedImage& image) = 0;
};

// The message boxes an outcome asks for, one after the other, in order.
inline void ShowMessages(UiServices& ui, const std::vector<Message>& messages) {
  for (const auto& message : messages) {
    ui.ShowMessage(message.text, message.title);
  }
}

// The busy pointer for the length of a scope, restored also when the scope
// ends by an exception.
class BusyPointer {
 public:
  explicit BusyPointer(UiServices& ui) : ui_(ui) { ui_.SetBusy(true); }
  ~BusyPointer() { ui_.SetBusy(false); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;

 private:
  UiServices& ui_;
};

}  // namespace zephora
