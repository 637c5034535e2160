// How many points a chart of the last calculation shows.
#pragma once

#include "base/values.hpp"

namespace zephora {

// ResultRowCount results are charted as as many points, except that a single
// result is charted with the row after it: a chart always has at least two
// points.
inline int ChartPointCount(Int16 resultRowCount) { return resultRowCount == 1 ? 2 : resultRowCount; }

}  // namespace zephora
