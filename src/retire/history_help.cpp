/*
 * Builds the Quick Help text of the history screen from numbered lines, which HelpTextOfLines
 * joins into one string. The wording is fixed except for the currency symbol, which goes into the
 * worked example.
 */
#include <string>

#include "calculator/calculator.hpp"
#include "retire/history_test.hpp"

namespace zephora {

// HistoryScreen hands its help panel a function that calls this with the session's currency
// symbol, so the text is built from the symbol held at the time of the call.
std::string HistoryQuickHelpText(const std::string& currencySymbol) {
  // The text repeats the rules of the calculation and names the Show Graph button and Ctrl+S, so a
  // change to those must be carried over here. The line numbers rise in steps of two, from 1 to
  // 17.
  return HelpTextOfLines({
      {1, " How would the plan have fared in real markets?"},
      {3,
       " Every run of consecutive years in the returns data is a period: the plan starts with the capital, "
       "takes the withdrawal at the start of each year and earns the year's returns of stocks, bonds and bills "
       "in the shares you give (bills take the rest), less the yearly costs."},
      {5,
       " Succeeded: the periods in which every withdrawal was paid in full. The worst period is the one that ran "
       "out soonest; the best ended with the most."},
      {7,
       " The table: one line a start year, the years paid in full, the value at the end and the same in today's "
       "money (divided by the rise of prices over the period)."},
      {9,
       " Monte Carlo: each path draws its years at random from the data, a whole year at a time. The same seed "
       "always gives the same paths. Show Graph draws the 10th to 90th percentile of the paths as a band, their "
       "median, and the worst and median historical periods; Ctrl+S saves the chart as a picture."},
      {11,
       " From the capital-required screen: the capital that would have carried the income in 90 %, 95 % and "
       "100 % of the periods."},
      {13, " Example: " + currencySymbol + "1,000,000.00 with " + currencySymbol +
               "40,000.00 a year rising with prices, 60 % stocks and 40 % bonds, lasted 30 years from most start "
               "years since 1928, but not from 1966."},
      {15,
       " History does not repeat itself: the returns of the past are no promise for the future. Press F1 for more."},
      {17, std::string(50, ' ') + "End"},
  });
}

}  // namespace zephora
