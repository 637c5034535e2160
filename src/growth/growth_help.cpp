// The compound growth finder's Quick Help text: three worked examples.
#include "growth/growth_calculator.hpp"

namespace zephora {

// Builds the Quick Help text from numbered lines, with the given currency symbol set into the
// sample amounts. The rates are fixed text, not calculated, so they must be kept in step with the
// engine's formula by hand: Example 1 doubles in 5 years, and the fifth root of 2 less one is
// 14.8698%.
std::string FindCompoundHelpText(const std::string& currencySymbol) {
  const std::string& s = currencySymbol;
  return HelpTextOfLines({
      {2, " To compare different investments on an annual compound yield basis."},
      {4, " Enter the Cost of your Investment, then the Present or Future Value and"},
      {5, " the term in years it has or will be held. Change any entry and Calculate again."},
      {7, " Example 1. Amount invested in Mutual Fund = " + s + "1,000.00, 5 years later with"},
      {8, " all dividends and capital gains reinvested it is worth " + s + "2,000.00 for an annual"},
      {9, " compound growth rate of 14.8698%."},
      {11, " Example 2. House bought for " + s + "25,000.00, 20 years ago now worth 200,000"},
      {12, " for an annual compound growth rate of 10.9569%."},
      {14, " Example 3. Stripped Bond with a redemption value of " + s + "1,000.00 in 6 years"},
      {15, " bought for " + s + "500.00. Annual compound growth rate = 12.2462%."},
      {30, std::string(50, ' ') + "End"},
  });
}

}  // namespace zephora
