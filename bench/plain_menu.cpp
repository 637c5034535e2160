// The floor for the program's start-up: a window with the main menu's widgets,
// texts, fonts, colours and sizes, built by plain Qt code without the
// program's state, settings, navigator or zoom. It reports its first paint
// and ends as bench/empty_window does (first_paint_probe.hpp).
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

#include "first_paint_probe.hpp"

namespace {

// 15 twips to a pixel at 96 dpi, as the program places its forms.
int Px(int twips) { return (twips + 7) / 15; }
QRect PxRect(int left, int top, int width, int height) { return QRect(Px(left), Px(top), Px(width), Px(height)); }

void Colour(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget.palette();
  palette.setColor(role, colour);
  widget.setPalette(palette);
}

class PlainMenu : public FirstPaintWindow {
 public:
  PlainMenu() {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle("Zephora Win95");
    setGeometry(PxRect(60, 345, 9480, 6360));
    setFixedSize(size());
    setAutoFillBackground(true);
    Colour(*this, QPalette::Window, QColor(0, 0, 255));

    constexpr int kPanelLeft = 360;
    constexpr int kPanelWidth = 8760;
    auto* titleFrame = new QFrame(this);
    titleFrame->setAutoFillBackground(true);
    Colour(*titleFrame, QPalette::Window, QColor(192, 192, 192));
    titleFrame->setGeometry(PxRect(kPanelLeft, 180, kPanelWidth, 960));
    auto* title = new QLabel("Zephora Win95", titleFrame);
    title->setAlignment(Qt::AlignCenter);
    title->setAutoFillBackground(true);
    Colour(*title, QPalette::Window, Qt::black);
    Colour(*title, QPalette::WindowText, QColor(255, 0, 0));
    QFont titleFont("DejaVu Serif", 24, QFont::Bold);
    titleFont.setStyleHint(QFont::Serif);
    title->setFont(titleFont);
    title->setGeometry(PxRect(120, 120, kPanelWidth - 240, 960 - 240));

    constexpr int kButtonWidth = 3900;
    constexpr int kButtonHeight = 480;
    constexpr int kButtonPitch = 540;
    constexpr int kButtonMargin = 300;
    constexpr int kPanelMargin = 160;
    auto* panel = new QFrame(this);
    panel->setAutoFillBackground(true);
    Colour(*panel, QPalette::Window, QColor(0, 255, 255));
    panel->setGeometry(PxRect(kPanelLeft, 1320, kPanelWidth, 2 * kPanelMargin + 7 * kButtonPitch + kButtonHeight));
    const char* const left[] = {"Planning your &Investment",
                                "Planning your &401(k)",
                                "Planning your &Retirement",
                                "Investment &Comparisons",
                                "Amount of Capital R&equired",
                                "&Payment on a Loan",
                                "&Mortgage",
                                "&Open a Plan\u2026"};
    const char* const right[] = {"&Zephora Menu",
                                 "&Find Annual Compound Growth",
                                 "&How to Get Rich and Stay Rich",
                                 "How to Use the &Program",
                                 "&About...",
                                 "Personalize &Settings",
                                 "E&xit Program",
                                 "Recen&t Plans"};
    const QFont buttonFont("DejaVu Sans", 10, QFont::Bold);
    QPushButton* last = nullptr;
    const auto column = [&](const char* const(&captions)[8], int x) {
      int top = kPanelMargin;
      for (const char* caption : captions) {
        last = new QPushButton(QString::fromUtf8(caption), panel);
        last->setFont(buttonFont);
        last->setAutoDefault(true);
        last->setGeometry(PxRect(x, top, kButtonWidth, kButtonHeight));
        top += kButtonPitch;
      }
    };
    column(left, kButtonMargin);
    column(right, kPanelWidth - kButtonMargin - kButtonWidth);
    // The last button opens the list of recent plans, empty on a first start;
    // Ctrl+O opens a plan.
    auto* recent = new QMenu(last);
    last->setMenu(recent);
    recent->addAction("No plans opened yet")->setEnabled(false);
    auto* open = new QAction(this);
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    addAction(open);

    // The owner's name, hidden while there is none, as on a first start.
    auto* name = new QLabel(this);
    name->setFrameShape(QFrame::Box);
    name->setAutoFillBackground(true);
    Colour(*name, QPalette::Window, QColor(0, 255, 255));
    name->setFont(QFont("DejaVu Sans", 9, QFont::Bold));
    name->hide();
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  PlainMenu window;
  window.show();
  return QApplication::exec();
}
