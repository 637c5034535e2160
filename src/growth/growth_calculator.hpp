// The compound growth finder as a calculator: cost, value and term in three
// number fields, the investment's name in a text field, and the comparison
// table of up to 22 entries that each Calculate adds to.
#pragma once

#include <memory>
#include <string>

#include "calculator/calculator.hpp"
#include "growth/growth_engine.hpp"

namespace zephora {

// The term field's limit: a larger number is answered with this message and
// the limit takes its place.
inline const FieldLimit kFindCompoundYearLimit{50, "Wrong entry, 50 year limit."};

class GrowthCalculator : public Calculator {
 public:
  ScreenId Screen() const override { return ScreenId::FindCompoundCalc; }
  std::string Caption(const SessionState& /*state*/) const override { return kFindCompoundCaption; }
  // The name field keeps what it holds when it is left as the investment's name.
  std::vector<FieldSpec> Fields(const SessionState& state) const override;
  void LoadDefaults(SessionState& state) override;
  // The cost and the value show the currency symbol before the mask's figure.
  std::string LoadTimeText(const SessionState& state, const FieldSpec& field) const override;
  // The table is emptied only while it holds no entry; the entries stay.
  void ForgetResults(SessionState& state) override;
  CalcOutcome Calculate(SessionState& state) override;
  GridLayout Grid(const SessionState& state) const override;
  GridRows GridTexts(const SessionState& state) const override;
  ChartSource Chart(const SessionState& /*state*/) const override { return ChartSource::CompoundGrowth; }
  bool HasReport() const override { return true; }
  Message NothingToPrint() const override;
  bool PrintReport(SessionState& state, UiServices& ui, PageWriter& printer) override;
  std::string HelpText(const SessionState& state) const override;

  const std::string& InvestmentName() const { return form_->investmentName; }
  void SetInvestmentName(std::string name) { form_->investmentName = std::move(name); }
  const FindCompoundTable& Table() const { return form_->table; }

 private:
  // What the screen keeps between Calculates. The name field's store writes
  // into it, so a field declaration holds a pointer to it.
  struct Form {
    FindCompoundTable table;
    std::string investmentName = kDefaultInvestmentName;
  };
  std::unique_ptr<Form> form_ = std::make_unique<Form>();
};

// The Quick Help text, its examples priced in the currency symbol.
std::string FindCompoundHelpText(const std::string& currencySymbol);

}  // namespace zephora
