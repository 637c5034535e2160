// One zoom for every window of the program. The twips layout, its type and
// the grid's columns and rows grow by one factor, keeping their proportions:
// windows built later are built at the zoom, open ones are rescaled at once.
// ProgramWindows applies it to every window as it shows; its keys (Ctrl++,
// Ctrl+- and Ctrl+0) change it on every window.
#pragma once

#include <QSize>

class QScreen;
class QWidget;

namespace zephora {

inline constexpr int kZoomStepPercent = 25;

// The display's logical DPI over 96: how much larger than at 96 dpi a twip
// is drawn at 100 %, so that a form keeps its size next to the type.
void SetDisplayScale(double scale);
double DisplayScaleOf(const QScreen& screen);

// The zoom in force, in percent.
int ZoomPercent();
// Sets the zoom (kept within 100-300 %) for every window.
void SetZoomPercent(int percent);

// The largest whole percentage, from 100 to 300, at which a full-size screen
// in its place, with a window frame round it, fits `room` (the display's
// available size in device-independent pixels) at `displayScale`.
int FitZoomPercent(QSize room, double displayScale);

// The next zoom up or down from `percent` by one step, within 100-300 %.
int ZoomStep(int percent, int direction);

// Whether the zoom applies to a window: every window of the program and the
// menus it fills, not tooltips nor a list box's own drop-down.
bool IsZoomedWindow(const QWidget& widget);

// Brings one window to the zoom in force (its places, its type, its grid)
// and lays it out again at it.
void ZoomWindow(QWidget& window);

}  // namespace zephora
