// Feeds arbitrary bytes to the plan reader as a plan file's text. A plan it
// reads must write out and read back the very same, and the second text must
// be the first one again; a plan it refuses must say why.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "calculator/plan_file.hpp"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zephora;
  const PlanReading first = ReadPlanText(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!first.plan) {
    Check(!first.problem.empty());
    return 0;
  }
  Check(IsPlanCalculator(first.plan->calculator));
  Check(!first.plan->runs.empty());
  const auto written = PlanText(*first.plan);
  Check(written.has_value());  // everything read was UTF-8
  const PlanReading second = ReadPlanText(*written);
  Check(second.plan.has_value());
  Check(*second.plan == *first.plan);
  Check(PlanText(*second.plan) == written);
  return 0;
}
