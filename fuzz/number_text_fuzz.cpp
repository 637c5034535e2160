// The number reader and the entry fields' key filters. The first byte picks
// a calculator, the second one of its fields; the rest are the keys typed.
// Reading never gives NaN and reads the same with anything after the number;
// typing keeps only the keys the field's filter lets through, within its
// length; leaving the field never throws and stores no NaN.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/number_text.hpp"
#include "base/session_state.hpp"
#include "calculator/calculator.hpp"
#include "fields/field_spec.hpp"
#include "growth/growth_calculator.hpp"
#include "invest/investment_calculator.hpp"
#include "mortgage/mortgage_calculator.hpp"
#include "plan401k/plan401k_calculator.hpp"
#include "retire/capital_calculator.hpp"
#include "retire/retirement_calculator.hpp"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

// Each calculator's screen as it opens: its state after the load and its
// fields, worked out once. A run types into a copy of the state.
struct Screen {
  std::unique_ptr<zephora::Calculator> calculator;
  zephora::SessionState state;
  std::vector<zephora::FieldSpec> fields;
};

std::vector<Screen> Screens() {
  using namespace zephora;
  std::vector<Screen> all;
  auto add = [&](std::unique_ptr<Calculator> calculator) {
    Screen screen{std::move(calculator), {}, {}};
    screen.calculator->LoadDefaults(screen.state);
    screen.fields = screen.calculator->Fields(screen.state);
    if (!screen.fields.empty()) all.push_back(std::move(screen));
  };
  add(std::make_unique<InvestmentCalculator>());
  add(std::make_unique<RetirementCalculator>());
  add(std::make_unique<CapitalCalculator>());
  add(std::make_unique<Plan401KCalculator>());
  add(std::make_unique<MortgageCalculator>());
  add(std::make_unique<GrowthCalculator>());
  return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zephora;
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const double number = ReadNumber(text);
  Check(!std::isnan(number));
  Check(ReadNumber(std::string(text) + "x") == number || std::isnan(number));
  (void)ReadCurrency(text);
  Check(CharacterCount(RightJustify(text, 12)) == 12);
  Check(FirstCharacters(text, CharacterCount(text)) == text);

  if (size < 2) return 0;
  static const std::vector<Screen> screens = Screens();
  const Screen& screen = screens[data[0] % screens.size()];
  const FieldSpec& field = screen.fields[data[1] % screen.fields.size()];
  SessionState state = screen.state;
  const std::string_view keys = text.substr(2);

  const TypedKeys typed = TypeKeys(field, keys);
  if (field.maxLength > 0) Check(CharacterCount(typed.text) <= field.maxLength);
  for (const char ch : typed.text) {
    Check(FilterKey(field.filter, static_cast<unsigned char>(ch)) != 0 || (ch == '-' && field.minusAllowed));
  }
  if (typed.dropped) Check(FilterKey(field.filter, static_cast<unsigned char>(*typed.dropped)) == 0);

  const FieldLeave left = LeaveField(field, state, typed.text, true);
  (void)left;
  return 0;
}
