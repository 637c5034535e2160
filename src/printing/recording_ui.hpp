// The UiServices of a run without a screen (the command-line companion): the
// report-header dialog answers with a text given beforehand, every question
// is answered No and every file chooser cancelled; message boxes and printed
// pages are kept for the caller to write out.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/outcome.hpp"
#include "base/printed_image.hpp"
#include "base/ui_services.hpp"
#include "printing/text_pages.hpp"

namespace zephora {

class RecordingUi : public UiServices {
 public:
  explicit RecordingUi(std::string reportHeader = "") : reportHeader_(std::move(reportHeader)) {}

  void ShowMessage(const std::string& text, const std::string& title, MessageIcon /*icon*/) override {
    messages_.push_back(Message{text, title});
  }
  bool AskYesNo(const std::string& /*text*/, const std::string& /*title*/) override { return false; }
  void Beep() override {}
  void SetBusy(bool /*busy*/) override {}
  std::optional<std::string> ChooseFile(FileJob /*job*/, const std::string& /*proposedName*/,
                                        const std::string& /*filterText*/, const std::string& /*pattern*/) override {
    return std::nullopt;
  }
  std::string AskReportHeader() override { return reportHeader_; }
  void ShowHelp(const std::string& /*page*/) override {}
  void PrintPages(const TextPages& job) override { printedJobs_.push_back(job); }
  void PrintImage(const PrintedImage& /*image*/) override {}

  const std::vector<Message>& Messages() const { return messages_; }
  const std::vector<TextPages>& PrintedJobs() const { return printedJobs_; }

 private:
  std::string reportHeader_;
  std::vector<Message> messages_;
  std::vector<TextPages> printedJobs_;
};

}  // namespace zephora
