// The charts and the printing live in a library of their own
// (libzephora_graphics.so), loaded the first time a chart screen opens or
// something is printed, so that the program starts without loading Qt Charts,
// Qt Print Support and the OpenGL libraries they bring.
#pragma once

#include <QImage>

#include <memory>
#include <string>

#include "base/screen_host.hpp"
#include "base/session_state.hpp"
#include "base/ui_services.hpp"
#include "printing/text_pages.hpp"

class QWidget;

namespace zephora {

// What the program asks of the graphics library.
struct GraphicsServices {
  // The print preview, then the print dialog; return when the user is done.
  void (*printTextPages)(const TextPages& job, QWidget* parent);
  void (*printImage)(const QImage& image, QWidget* parent);
  // The chart screens (ScreenId::GraphsAll, ScreenId::TrendGraph); null for any other id.
  std::unique_ptr<QWidget> (*createChartScreen)(ScreenId id, SessionState& state, UiServices& ui, ScreenHost& host);
};

// The graphics library's services, loaded on the first call: from
// ../lib/zephora/ beside the program's folder (installed), else from the
// program's own folder (the build tree). Null when it cannot be loaded;
// GraphicsLoadError() then says why in a sentence for the user.
const GraphicsServices* Graphics();
std::string GraphicsLoadError();

// A program that links the graphics code in (the tests) hands its services
// over before the first call, and nothing is loaded.
void UseLinkedGraphics(const GraphicsServices* services);

}  // namespace zephora

// The library's one entry point, looked up by name after loading.
extern "C" const zephora::GraphicsServices* zephora_graphics_services();
