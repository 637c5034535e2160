/*
 * Translates between a plan's calculator and option texts and the program's screens and session
 * settings, driven by two tables. PlanOptionsOf turns the settings into texts for saving. For
 * opening, PrepareOpening finds the screen, checks the options and stores those that must be set
 * beforehand; ScreenModeChosenOnScreen then hands over the one that is set on the screen itself. A
 * new option needs a row in kOptions, and one applied on opening also needs its screen handled at
 * the end of PrepareOpening.
 */
#include "calculator/plan_screen.hpp"

namespace zephora {
namespace {

// One option of a plan: the value kept for each setting of its target.
enum class Target { ScreenModeOnOpening, LoanKindOnOpening, ScreenModeOnScreen };
struct OptionSpec {
  ScreenId screen;
  std::string_view name;
  Target target;
  std::string_view first;   // the value for 1
  std::string_view second;  // the value for 2
};

// The same names and values as the command line's options.
constexpr OptionSpec kOptions[] = {
    {ScreenId::SavingsCalc, "mode", Target::ScreenModeOnOpening, "planning", "compare"},
    {ScreenId::RetireCalc, "mode", Target::ScreenModeOnScreen, "percentage", "fixed"},
    {ScreenId::MortgageCalc, "kind", Target::LoanKindOnOpening, "mortgage", "loan"},
    {ScreenId::MortgageCalc, "view", Target::ScreenModeOnScreen, "annual", "all"},
};

struct ScreenName {
  ScreenId screen;
  std::string_view calculator;
};
constexpr ScreenName kScreens[] = {
    {ScreenId::SavingsCalc, "invest"},      {ScreenId::Plan401KCalc, "401k"},
    {ScreenId::RetireCalc, "retire"},       {ScreenId::CapitalReqdCalc, "capital"},
    {ScreenId::FindCompoundCalc, "growth"}, {ScreenId::MortgageCalc, "mortgage"},
};

// Both ScreenMode targets read the same setting; they differ only in when an opened plan applies
// it.
Int16 Setting(Target target, const SessionState& state) {
  return target == Target::LoanKindOnOpening ? state.LoanKind : state.ScreenMode;
}

}  // namespace

std::string_view PlanCalculatorOf(ScreenId screen) {
  for (const auto& known : kScreens) {
    if (known.screen == screen) return known.calculator;
  }
  return {};
}

PlanEntries PlanOptionsOf(ScreenId screen, const SessionState& state) {
  PlanEntries options;
  for (const auto& option : kOptions) {
    if (option.screen == screen) {
      // Only 2 selects the second text; any other setting is saved as the first.
      const std::string_view value = Setting(option.target, state) == 2 ? option.second : option.first;
      options.push_back(PlanEntry{std::string(option.name), std::string(value)});
    }
  }
  return options;
}

PlanOpening PrepareOpening(const Plan& plan, SessionState& state) {
  PlanOpening opening;
  for (const auto& known : kScreens) {
    if (known.calculator == plan.calculator) opening.screen = known.screen;
  }
  if (!opening.screen) {
    opening.problem = "it is for a calculator this version does not have: \"" + plan.calculator + "\"";
    return opening;
  }
  // Every option is checked before any is set.
  Int16 screenMode = 1;
  Int16 loanKind = 1;
  for (const auto& option : kOptions) {
    if (option.screen != *opening.screen) continue;
    const std::string* text = PlanEntryText(plan.options, option.name);
    // An option the plan leaves out is fine and counts as 1, but an unfamiliar text refuses the
    // plan. The screen is cleared along with it, and state has not been touched yet.
    if (text != nullptr && *text != option.first && *text != option.second) {
      opening.screen.reset();
      opening.problem = "it is damaged (" + std::string(option.name) + " is " + std::string(option.first) + " or " +
                        std::string(option.second) + ", not " + *text + ")";
      return opening;
    }
    const Int16 setting = text != nullptr && *text == option.second ? 2 : 1;
    // An option set on the screen has been checked by now but matches neither line, so its value
    // is not stored here.
    if (option.target == Target::ScreenModeOnOpening) screenMode = setting;
    if (option.target == Target::LoanKindOnOpening) loanKind = setting;
  }
  // Other screens leave the state as it was: a "retire" plan with mode "fixed" does not change
  // ScreenMode here.
  if (*opening.screen == ScreenId::SavingsCalc) state.ScreenMode = screenMode;
  if (*opening.screen == ScreenId::MortgageCalc) state.LoanKind = loanKind;
  return opening;
}

std::optional<Int16> ScreenModeChosenOnScreen(const Plan& plan) {
  for (const auto& option : kOptions) {
    if (option.target != Target::ScreenModeOnScreen || PlanCalculatorOf(option.screen) != plan.calculator) continue;
    if (const std::string* text = PlanEntryText(plan.options, option.name)) {
      // Any text but the second gives 1, so PrepareOpening should have accepted the plan first. A
      // "mortgage" plan with view "all" gives 2; one without a view gives nullopt.
      return *text == option.second ? Int16{2} : Int16{1};
    }
  }
  return std::nullopt;
}

bool KeepsEachCalculate(ScreenId screen, const SessionState& state) {
  // The growth screen qualifies in every mode, the savings screen only in mode 2, which plans call
  // "compare".
  return screen == ScreenId::FindCompoundCalc || (screen == ScreenId::SavingsCalc && state.ScreenMode == 2);
}

}  // namespace zephora
