// The choices of the mortgage and loan screen that shape a calculation: the
// compounding list, the payment-frequency list and the days in the year.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "base/session_state.hpp"
#include "base/values.hpp"

namespace zephora {

// The "Interest compound periods per year" list, in list order.
inline constexpr std::array<std::string_view, 5> kCompoundingTexts = {"      Monthly", "    Bimonthly", "    Quarterly",
                                                                      "   Semiannual", "       Annual"};
// The "Frequency and type of each payment" list, in list order.
inline constexpr std::array<std::string_view, 6> kFrequencyTexts = {
    "      Monthly", "  Semimonthly", "      2 Weeks", "      1 Week", " Biweekly(Acc)", "   Weekly(Acc)"};

enum class PaymentFrequency { Monthly, Semimonthly, TwoWeeks, OneWeek, BiweeklyAccelerated, WeeklyAccelerated };

// Compounding periods per year of a list entry; quarterly compounding counts 3
// periods, as the program always has. nullopt for a text that is not an entry.
std::optional<Int16> CompoundingPeriods(std::string_view compoundingText);
std::optional<PaymentFrequency> FrequencyFromText(std::string_view frequencyText);

// What a payment frequency fixes for the calculation.
struct FrequencyTerms {
  Int16 paymentsPerYear;  // written to PaymentsPerYear
  double ratePeriods;     // B: periods a year over which the annual rate is spread
  double share;           // f: share of the monthly payment paid each time
  Int16 rowBoundFactor;   // k: rows of the table = k x term, rounded
};
FrequencyTerms TermsOf(PaymentFrequency frequency, const SessionState& state);

// The days-in-year choices, indexed by DayCountChoice.
struct DayCount {
  Single daysInYear;
  double biweeklyFactor;  // days / 14 to 8 decimals
  double weeklyFactor;    // days / 7 to 8 decimals
};
inline constexpr std::array<DayCount, 7> kDayCounts = {{
    {365.25F, 26.08928571, 52.17857143},
    {365.0F, 26.07142857, 52.14285714},
    {364.0F, 26.0, 52.0},
    {363.0F, 25.92857143, 51.85714286},
    {362.0F, 25.85714286, 51.71428571},
    {361.0F, 25.78571429, 51.57142857},
    {360.0F, 25.71428571, 51.42857143},
}};
// The captions of the days-in-year options, in the order of kDayCounts.
inline constexpr std::array<std::string_view, 7> kDayCountCaptions = {"365.25", "365", "364", "363",
                                                                      "362",    "361", "360"};
inline constexpr Int16 kDefaultDayCountChoice = 1;  // 365 days when the screen opens

// Selects a day count: DayCountChoice and the three values that follow from it.
// A choice outside the table raises IndexError.
void SetDayCount(SessionState& state, Int16 choice);

}  // namespace zephora
