/*
 * Obtains the table of chart and print functions, either one registered beforehand or one fetched
 * from a shared library. The search runs at most once and leaves its failure text in a variable
 * shared with GraphicsLoadError, which is therefore worth reading only after Graphics() has
 * returned null.
 */
#include "desktop/graphics_qt.hpp"

#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>

namespace zephora {
namespace {

const GraphicsServices* linkedServices = nullptr;
std::string loadError;

const GraphicsServices* LoadGraphicsLibrary() {
  const QString programFolder = QCoreApplication::applicationDirPath();
  const QStringList places = {programFolder + "/../lib/zephora/libzephora_graphics.so",
                              programFolder + "/libzephora_graphics.so"};
  QString reasons;
  for (const QString& place : places) {
    QLibrary library(place);
    // The table pointer handed back comes from the library, so the library must stay mapped after
    // this local object is gone.
    library.setLoadHints(QLibrary::PreventUnloadHint);
    if (!library.load()) {
      reasons += "\n" + library.errorString();
      continue;
    }
    using Entry = const GraphicsServices* (*)();
    const auto entry = reinterpret_cast<Entry>(library.resolve("zephora_graphics_services"));
    if (entry != nullptr) {
      return entry();
    }
    reasons += "\n" + library.errorString();
  }
  loadError =
      "The charts and the printing could not be started: the program's graphics library is "
      "missing or damaged. Reinstalling the program puts it back." +
      reasons.toStdString();
  return nullptr;
}

}  // namespace

void UseLinkedGraphics(const GraphicsServices* services) { linkedServices = services; }

const GraphicsServices* Graphics() {
  if (linkedServices != nullptr) {
    return linkedServices;
  }
  // Initialised once, so a failed search is remembered as null and not repeated.
  static const GraphicsServices* const loaded = LoadGraphicsLibrary();
  return loaded;
}

std::string GraphicsLoadError() { return loadError; }

}  // namespace zephora
