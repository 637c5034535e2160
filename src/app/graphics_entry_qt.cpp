// The entry point of the graphics library: the chart screens and printing.
#include "charts/graphs_all_screen.hpp"
#include "desktop/graphics_qt.hpp"
#include "desktop/print_pages_qt.hpp"
#include "trend/trend_graph_screen.hpp"

namespace {

using namespace zephora;

// Knows only the two chart screens; any other id gives null, which the caller must test for.
std::unique_ptr<QWidget> CreateChartScreen(ScreenId id, SessionState& state, UiServices& ui, ScreenHost& host) {
  switch (id) {
    case ScreenId::GraphsAll:
      return std::make_unique<GraphsAllScreen>(state, ui, host);
    case ScreenId::TrendGraph:
      return std::make_unique<TrendGraphScreen>(state, ui, host);
    default:
      return nullptr;
  }
}

// Filled by position, so the order must follow the members of GraphicsServices.
const GraphicsServices kServices = {&PrintTextPagesWithPreview, &PrintImageWithPreview, &CreateChartScreen};

}  // namespace

// C linkage keeps the name unmangled for lookup by name; the table is static.
extern "C" const zephora::GraphicsServices* zephora_graphics_services() { return &kServices; }
