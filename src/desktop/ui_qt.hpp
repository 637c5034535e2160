// The desktop's side of UiServices: Qt message boxes, the beep, the busy
// pointer, the file dialogs, the report-header dialog, printing with a
// preview and the in-program help window.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "base/ui_services.hpp"

class QTextBrowser;

namespace zephora {

// Message boxes and dialogs belong to the window that asked; like every
// window they open centred on the program and hand the keyboard back when
// they close (ProgramWindows).
class QtUi : public QObject, public UiServices {
 public:
  QtUi();
  ~QtUi() override;
  QtUi(const QtUi&) = delete;
  QtUi& operator=(const QtUi&) = delete;

  void ShowMessage(const std::string& text, const std::string& title, MessageIcon icon) override;
  bool AskYesNo(const std::string& text, const std::string& title) override;
  bool AskYesNoDefaultNo(const std::string& text, const std::string& title) override;
  YesNoCancel AskYesNoCancel(const std::string& text, const std::string& title) override;
  void Beep() override;
  void SetBusy(bool busy) override;
  std::optional<std::string> ChooseFile(FileJob job, const std::string& proposedName, const std::string& filterText,
                                        const std::string& pattern) override;
  std::string AskReportHeader() override;
  void ShowHelp(const std::string& page) override;
  void PrintPages(const TextPages& job) override;
  void PrintImage(const PrintedImage& image) override;

  // The help window once a page has been shown, else nullptr.
  QTextBrowser* HelpWindow() const { return helpWindow_.get(); }
  // The window a message box or dialog belongs to: the open dialog, else the
  // active window, else the program's window that last had the keyboard.
  QWidget* OwnerWindow() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Runs print(graphics services, owner window) with the graphics library.
  template <typename Print>
  void PrintThroughGraphics(Print print);

  QPointer<QWidget> lastActive_;
  std::unique_ptr<QTextBrowser> helpWindow_;
  int busyDepth_ = 0;
};

// The filter line of a file dialog: the text shown, with the pattern added
// in brackets unless the text already names it.
std::string FileDialogFilter(const std::string& filterText, const std::string& pattern);

// True when `page` names a help page that the program ships.
bool HelpPageExists(const std::string& page);

}  // namespace zephora
