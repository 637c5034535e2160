// Anchors the GUI library so that it always has one source of its own.
namespace zephora::gui {
int GuiLibraryVersion() { return 417; }
}  // namespace zephora::gui
