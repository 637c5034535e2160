// The 401(k) planner's Quick Help text: each instruction stands on the line
// level with the field it speaks of.
#include "plan401k/plan401k_calculator.hpp"

namespace zephora {

std::string Plan401KHelpText() {
  return HelpTextOfLines({
      {1, " For results click Calculate. Click any yellow box and type in your figures."},
      {3, " If you have already have a plan, type the current balance. If none type 0."},
      {6, " Type in your current annual salary."},
      {10, " Type in your annual contribution rate."},
      {14, " Your company contribution rate. If none type 0."},
      {18, " Type in the estimated percentage of annual salary increase."},
      {22, " Type in the estimated annual income/growth rate of your plan."},
      {25, " Leave at 0 unless you want to see the purchasing power in today's dollars."},
      {26, " Type in inflation rate. Current Value each year will be reduced at this rate."},
      {29, " Type in the estimated number of years to retirement."},
      {33, std::string(50, ' ') + "End"},
  });
}

}  // namespace zephora
