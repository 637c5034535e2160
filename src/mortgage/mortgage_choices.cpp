/*
 * Turns the entries picked in the two lists, and the chosen day count, into the numbers a
 * calculation needs. Both text lookups rely on position, so the lists, kPeriods and the enum must
 * keep the same order. SetDayCount has to run before TermsOf, which reads the two-week and weekly
 * factors from the session state.
 */
#include "mortgage/mortgage_choices.hpp"

namespace zephora {

// The match is exact, leading spaces included: "   Semiannual" is entry 3 and gives 2, while
// "Semiannual" gives nullopt.
std::optional<Int16> CompoundingPeriods(std::string_view compoundingText) {
  constexpr std::array<Int16, 5> kPeriods = {12, 6, 3, 2, 1};
  for (std::size_t i = 0; i < kCompoundingTexts.size(); ++i) {
    if (kCompoundingTexts[i] == compoundingText) {
      return kPeriods[i];
    }
  }
  return std::nullopt;
}

std::optional<PaymentFrequency> FrequencyFromText(std::string_view frequencyText) {
  for (std::size_t i = 0; i < kFrequencyTexts.size(); ++i) {
    if (kFrequencyTexts[i] == frequencyText) {
      return static_cast<PaymentFrequency>(i);
    }
  }
  return std::nullopt;
}

// Plain two-week payments are 12/26 of the monthly one, so 26 of them make 12 monthly payments a
// year; accelerated ones are a half, which makes 13. The weekly pair works alike with 12/52 and a
// quarter.
FrequencyTerms TermsOf(PaymentFrequency frequency, const SessionState& state) {
  switch (frequency) {
    case PaymentFrequency::Monthly:
      return {12, 12.0, 1.0, 12};
    case PaymentFrequency::Semimonthly:
      return {24, 24.0, 1.0 / 2.0, 26};
    case PaymentFrequency::TwoWeeks:
      return {26, state.BiweeklyFactor, 12.0 / 26.0, 26};
    case PaymentFrequency::OneWeek:
      return {52, state.WeeklyFactor, 12.0 / 52.0, 52};
    case PaymentFrequency::BiweeklyAccelerated:
      return {26, state.BiweeklyFactor, 1.0 / 2.0, 26};
    case PaymentFrequency::WeeklyAccelerated:
      return {52, state.WeeklyFactor, 1.0 / 4.0, 52};
  }
  // Reached only by a value cast from outside the enum.
  throw IndexError();
}

void SetDayCount(SessionState& state, Int16 choice) {
  // Checked before anything is written, so a refused choice leaves the state as it was.
  if (choice < 0 || choice >= static_cast<Int16>(kDayCounts.size())) {
    throw IndexError();
  }
  const DayCount& count = kDayCounts[static_cast<std::size_t>(choice)];
  state.DayCountChoice = choice;
  state.DaysInYear = count.daysInYear;
  state.BiweeklyFactor = count.biweeklyFactor;
  state.WeeklyFactor = count.weeklyFactor;
}

}  // namespace zephora
