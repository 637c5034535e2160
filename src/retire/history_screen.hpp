// The screen "Retirement Plan Tested Against History", opened by "&Test
// against History" on the retirement-income and capital-required screens
// with the plan those show. Its entries are its own (the calling screen's
// inputs stay as they were): the plan's figures, the portfolio's shares,
// costs, Monte Carlo paths and seed. Calculate shows the summary, the table
// of start years and, on Show Graph, the fan chart; To Printer prints the
// report. Exit hands the keyboard back to the calling screen.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/session_state.hpp"
#include "base/ui_services.hpp"
#include "fields/entry_field_widget.hpp"
#include "retire/fan_chart_widget.hpp"
#include "retire/history_fields.hpp"
#include "retire/history_test.hpp"
#include "retire/returns_data.hpp"
#include "widgets/forms_qt.hpp"
#include "widgets/grid_widget.hpp"
#include "widgets/quick_help_widget.hpp"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QProgressDialog;

namespace zephora {

inline constexpr const char* kHistoryHelpPage = "retirement-history";
// From this many paths on, a run shows its progress and can be cancelled.
inline constexpr int kProgressShownFromPaths = 20000;
// What the results say after a run was cancelled from its progress window.
inline constexpr const char* kMonteCarloCancelled = "The Monte Carlo run was cancelled.";

class HistoryScreen : public FullScreenForm {
 public:
  HistoryScreen(SessionState& state, UiServices& ui, const HistoryRequest& opened, std::function<void()> onExit,
                QWidget* parent = nullptr);
  ~HistoryScreen() override;
  HistoryScreen(const HistoryScreen&) = delete;
  HistoryScreen& operator=(const HistoryScreen&) = delete;

  void Calculate();
  void ShowGraph();  // toggles between the table and the chart
  void ToPrinter();
  void ExitScreen();
  // Reads a returns file the user picked; a file that cannot be read says why and changes nothing.
  bool ChooseReturnsFile();
  bool SaveChartAsImage();
  // Forgets the results shown: any changed entry runs it.
  void ResetResults();

  EntryField& Field(const std::string& name) { return *fields_.at(name); }
  QCheckBox& RisesWithPrices() { return *rises_; }
  QPlainTextEdit& Summary() { return *summary_; }
  ResultGridWidget& Grid() { return *grid_; }
  FanChartWidget& Chart() { return *chart_; }
  const HistoryTestResult* Result() const { return result_ ? &*result_ : nullptr; }
  const ReturnsData& Data() const { return ownData_ ? *ownData_ : BuiltInReturns(); }
  // The progress window of a long run, while it runs (for tests).
  QProgressDialog* Progress() const { return progress_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildFields();
  void ShowDataName();
  void ShowResults();

  SessionState& state_;
  UiServices& ui_;
  SessionState entries_;  // this screen's own InputValues and Quick Help flag
  HistoryRequest opened_;
  std::function<void()> onExit_;
  std::optional<ReturnsData> ownData_;
  std::optional<HistoryTestResult> result_;
  std::map<std::string, EntryField*> fields_;
  QCheckBox* rises_ = nullptr;
  QLabel* dataLabel_ = nullptr;
  QPlainTextEdit* summary_ = nullptr;
  ResultGridWidget* grid_ = nullptr;
  FanChartWidget* chart_ = nullptr;
  QuickHelpPanel* help_ = nullptr;
  QPushButton* graphButton_ = nullptr;
  QPushButton* printerButton_ = nullptr;
  QPushButton* helpButton_ = nullptr;
  QPushButton* calcButton_ = nullptr;
  QWidget* firstField_ = nullptr;
  QProgressDialog* progress_ = nullptr;
};

}  // namespace zephora
