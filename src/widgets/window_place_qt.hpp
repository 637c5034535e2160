// Where a window of the program opens: the windows that open over the
// program's screens stand centred on the program's window on view.
#pragma once

class QWidget;

namespace zephora {

// A window that opens over the program's screens: a dialog, a message box, a
// file dialog, a progress window, the help. Not a full-size screen, not a
// pop-up menu or a tooltip.
bool IsSecondaryWindow(const QWidget& window);

// The program's full-size window on view (the screen in front, else the
// backdrop), or null when none is shown.
QWidget* ProgramWindowInView();

// Puts a secondary window centred on the program's window on view (else on
// the window it belongs to or was opened from, else on its screen), kept
// whole on the display.
void CentreOnProgram(QWidget& window, const QWidget* opener = nullptr);

}  // namespace zephora
