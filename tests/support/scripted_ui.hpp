// A UiServices for tests: it records every message box, question, beep, help
// page and printout, and answers questions, file choosers and the report
// header from queues filled by the test. An empty queue answers No, cancel and "1".
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "base/outcome.hpp"
#include "base/printed_image.hpp"
#include "base/ui_services.hpp"
#include "printing/text_pages.hpp"

namespace zephora {

// Each call is answered on the spot, so the code under test runs through its dialogs without a
// window or a wait. Each kind of answer has its own first-in, first-out queue, which the test
// fills before the call that takes from it.
class ScriptedUi : public UiServices {
 public:
  struct FileRequest {
    FileJob job;
    std::string proposedName;
    std::string filterText;
    std::string pattern;
  };

  // The icon goes to a list of its own, since a Message is filled here with text and title only.
  // icons()[i] belongs to messages()[i] as long as both lists grow and are cleared together.
  void ShowMessage(const std::string& text, const std::string& title, MessageIcon icon) override {
    messages_.push_back(Message{text, title});
    icons_.push_back(icon);
  }
  bool AskYesNo(const std::string& text, const std::string& title) override {
    questions_.push_back(Message{text, title});
    if (yesNoAnswers_.empty()) {
      return false;
    }
    const bool answer = yesNoAnswers_.front();
    // An answer serves one question: with true and false queued, the first question gets Yes, the
    // second No, and the third No again because the queue has run out.
    yesNoAnswers_.pop_front();
    return answer;
  }
  // Recorded as a question like any other; questionsWithNoAsDefault() tells them apart.
  bool AskYesNoDefaultNo(const std::string& text, const std::string& title) override {
    // One call lands in both lists but takes a single answer, from the same queue as AskYesNo, so
    // the two lists must not be added up to count questions.
    questionsWithNoAsDefault_.push_back(Message{text, title});
    return AskYesNo(text, title);
  }
  const std::vector<Message>& questionsWithNoAsDefault() const { return questionsWithNoAsDefault_; }
  YesNoCancel AskYesNoCancel(const std::string& text, const std::string& title) override {
    // Shares the question list with the yes/no questions but not their answers, so a test can
    // queue the two kinds in either order.
    questions_.push_back(Message{text, title});
    if (yesNoCancelAnswers_.empty()) {
      return YesNoCancel::No;
    }
    const YesNoCancel answer = yesNoCancelAnswers_.front();
    yesNoCancelAnswers_.pop_front();
    return answer;
  }
  void Beep() override { ++beeps_; }
  void SetBusy(bool busy) override {
    busy_ = busy;
    // Calls that turn busy on are counted, not the ones that end it: on, off, on gives a count of
    // 2. The flag keeps no depth, so one off ends several ons.
    if (busy) {
      ++busyCount_;
    }
  }
  std::optional<std::string> ChooseFile(FileJob job, const std::string& proposedName, const std::string& filterText,
                                        const std::string& pattern) override {
    fileRequests_.push_back(FileRequest{job, proposedName, filterText, pattern});
    // An empty queue and a queued nullopt both read as cancel; queue the nullopt when a cancel has
    // to come before a path.
    if (fileAnswers_.empty()) {
      return std::nullopt;
    }
    auto answer = fileAnswers_.front();
    fileAnswers_.pop_front();
    return answer;
  }
  std::string AskReportHeader() override {
    ++headerRequests_;
    if (headerAnswers_.empty()) {
      return "1";
    }
    auto answer = headerAnswers_.front();
    headerAnswers_.pop_front();
    return answer;
  }
  void ShowHelp(const std::string& page) override { helpPages_.push_back(page); }
  void PrintPages(const TextPages& job) override { printedJobs_.push_back(job); }
  void PrintImage(const PrintedImage& image) override { printedImages_.push_back(image); }

  // --- what the test queues ---
  void QueueYesNo(bool answer) { yesNoAnswers_.push_back(answer); }
  void QueueYesNoCancel(YesNoCancel answer) { yesNoCancelAnswers_.push_back(answer); }
  void QueueFile(std::optional<std::string> path) { fileAnswers_.push_back(std::move(path)); }
  void QueueReportHeader(std::string header) { headerAnswers_.push_back(std::move(header)); }

  // --- what the test reads ---
  const std::vector<Message>& messages() const { return messages_; }
  const std::vector<MessageIcon>& icons() const { return icons_; }
  const std::vector<Message>& questions() const { return questions_; }
  const std::vector<FileRequest>& fileRequests() const { return fileRequests_; }
  const std::vector<std::string>& helpPages() const { return helpPages_; }
  int beeps() const { return beeps_; }
  bool busy() const { return busy_; }
  int busyCount() const { return busyCount_; }
  int headerRequests() const { return headerRequests_; }
  const std::vector<TextPages>& printedJobs() const { return printedJobs_; }
  const std::vector<PrintedImage>& printedImages() const { return printedImages_; }
  // Starts a new stretch of a test with the same object. Queued answers, printouts, the busy state
  // and count, header requests and questionsWithNoAsDefault() carry over.
  void ClearRecords() {
    messages_.clear();
    icons_.clear();
    questions_.clear();
    fileRequests_.clear();
    helpPages_.clear();
    beeps_ = 0;
  }

 private:
  std::vector<Message> messages_;
  std::vector<Message> questionsWithNoAsDefault_;
  std::vector<MessageIcon> icons_;
  std::vector<Message> questions_;
  std::vector<FileRequest> fileRequests_;
  std::vector<std::string> helpPages_;
  std::vector<TextPages> printedJobs_;
  std::vector<PrintedImage> printedImages_;
  std::deque<bool> yesNoAnswers_;
  std::deque<YesNoCancel> yesNoCancelAnswers_;
  std::deque<std::optional<std::string>> fileAnswers_;
  std::deque<std::string> headerAnswers_;
  int beeps_ = 0;
  bool busy_ = false;
  int busyCount_ = 0;
  int headerRequests_ = 0;
};

}  // namespace zephora
