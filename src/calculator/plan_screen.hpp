// Which screen a plan opens and in which mode: the options a plan keeps for
// each calculator, by the command line's names ("mode", "kind", "view").
// Some choose how the screen opens (ScreenMode or LoanKind before its load),
// others are chosen on the screen once it stands (the withdrawal mode, the
// payment view).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/session_state.hpp"
#include "calculator/plan_file.hpp"

namespace zephora {

// The plan calculator of a screen ("invest" for SavingsCalc), empty for a
// screen that keeps no plans.
std::string_view PlanCalculatorOf(ScreenId screen);

// The options a plan of the screen keeps, as they stand.
PlanEntries PlanOptionsOf(ScreenId screen, const SessionState& state);

// Sets what the screen opens with (ScreenMode, LoanKind) for the plan and
// gives its screen; an option value the screen does not know gives the
// reason instead.
struct PlanOpening {
  std::optional<ScreenId> screen;
  std::string problem;
};
PlanOpening PrepareOpening(const Plan& plan, SessionState& state);

// The ScreenMode the plan chooses on the screen once it stands, if any.
std::optional<Int16> ScreenModeChosenOnScreen(const Plan& plan);

// Whether each Calculate adds a row of its own that the next keeps
// (comparisons, growth entries): a plan then keeps the inputs of each.
bool KeepsEachCalculate(ScreenId screen, const SessionState& state);

}  // namespace zephora
