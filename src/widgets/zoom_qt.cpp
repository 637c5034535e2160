#include "widgets/zoom_qt.hpp"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QHeaderView>
#include <QLayout>
#include <QScreen>
#include <QSplitter>
#include <QTableView>
#include <QVariant>
#include <QWidget>

#include "fields/entry_field_widget.hpp"
#include "storage/display_preferences.hpp"
#include "widgets/forms_qt.hpp"
#include "widgets/grid_widget.hpp"
#include "widgets/window_place_qt.hpp"

namespace zephora {
namespace {

// What each window and control remembers of its 100 % self.
constexpr const char* kPlacesAt = "zephoraPlacesAtZoom";  // the zoom its places stand at
constexpr const char* kTypeAt = "zephoraTypeAtZoom";      // the zoom its type stands at
constexpr const char* kBasePlace = "zephoraBasePlace";    // its place at 100 %
constexpr const char* kBaseMinimum = "zephoraBaseMinimum";
constexpr const char* kBaseMaximum = "zephoraBaseMaximum";
constexpr const char* kBaseType = "zephoraBaseType";            // its type's size at 100 %
constexpr const char* kBaseMargins = "zephoraBaseMargins";      // the room it keeps round its contents
constexpr const char* kBaseRowHeight = "zephoraBaseRowHeight";  // a plain table's rows at 100 %

// A full-size screen in its place, in twips: left 60, top 345, 9480 x 6360.
constexpr double kFormRightTwips = 60 + 9480;
constexpr double kFormBottomTwips = 345 + 6360;
// Room a window manager's frame and title bar take round a window.
constexpr int kFrameWidth = 16;
constexpr int kFrameHeight = 40;

int& Percent() {
  static int percent = kSmallestZoomPercent;
  return percent;
}
double& DisplayScale() {
  static double scale = 1.0;
  return scale;
}

// Where a full-size screen stands at a zoom.
QRect FullScreenPlaceAt(int percent) {
  const double scale = DisplayScale() * percent / 100.0;
  const auto pixels = [scale](int twips) {
    return scale == 1.0 ? (twips + 7) / 15 : static_cast<int>(std::lround(twips * scale / 15.0));
  };
  return QRect(pixels(60), pixels(345), pixels(9480), pixels(6360));
}

void ApplyTwipScale() { TwipScaleSetting() = DisplayScale() * Percent() / 100.0; }

int Scaled(int pixels, double factor) { return static_cast<int>(std::lround(pixels * factor)); }
QRect Scaled(const QRect& rect, double factor) {
  return QRect(Scaled(rect.left(), factor), Scaled(rect.top(), factor), Scaled(rect.width(), factor),
               Scaled(rect.height(), factor));
}
QSize ScaledSize(const QSize& size, double factor) {
  const auto one = [factor](int length) {
    return length >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : std::min(QWIDGETSIZE_MAX, Scaled(length, factor));
  };
  return QSize(one(size.width()), one(size.height()));
}

// A window that lays out its own insides without a layout: a progress
// window places its text, bar and button itself as it is resized.
bool LaysOutItself(const QWidget& window) { return window.inherits("QProgressDialog"); }

// A window or plain panel whose controls the program places itself.
bool PlacesItsControls(const QWidget& widget) {
  if (widget.layout() != nullptr || LaysOutItself(widget)) {
    return false;
  }
  if (widget.isWindow()) {
    return !widget.inherits("QAbstractScrollArea");  // a help window lays out its own insides
  }
  const char* kind = widget.metaObject()->className();
  return qstrcmp(kind, "QWidget") == 0 || qstrcmp(kind, "QFrame") == 0 || qstrcmp(kind, "QGroupBox") == 0;
}

// Its place and its fixed size at `to` percent, from its 100 % self.
void Replace(QWidget& widget, int from, int to, bool move) {
  const double down = 100.0 / from;
  if (!widget.property(kBasePlace).isValid()) {
    widget.setProperty(kBasePlace, Scaled(widget.geometry(), down));
    widget.setProperty(kBaseMinimum, ScaledSize(widget.minimumSize(), down));
    widget.setProperty(kBaseMaximum, ScaledSize(widget.maximumSize(), down));
    const QMargins margins = widget.contentsMargins();
    widget.setProperty(kBaseMargins,
                       QVariant::fromValue(QMargins(Scaled(margins.left(), down), Scaled(margins.top(), down),
                                                    Scaled(margins.right(), down), Scaled(margins.bottom(), down))));
  }
  const double up = to / 100.0;
  const QRect place = Scaled(widget.property(kBasePlace).toRect(), up);
  widget.setMinimumSize(ScaledSize(widget.property(kBaseMinimum).toSize(), up));
  widget.setMaximumSize(ScaledSize(widget.property(kBaseMaximum).toSize(), up));
  // A caption kept clear of the field beside it keeps that room at every zoom.
  const auto margins = widget.property(kBaseMargins).value<QMargins>();
  if (!margins.isNull() && widget.layout() == nullptr) {
    widget.setContentsMargins(Scaled(margins.left(), up), Scaled(margins.top(), up), Scaled(margins.right(), up),
                              Scaled(margins.bottom(), up));
  }
  if (move) {
    widget.setGeometry(place);
  } else {
    widget.resize(place.size());
  }
}

void ReplaceControls(QWidget& container, int from, int to) {
  for (QObject* child : container.children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (widget == nullptr || widget->isWindow()) {
      continue;
    }
    Replace(*widget, from, to, true);
    if (PlacesItsControls(*widget)) {
      ReplaceControls(*widget, from, to);
    }
  }
}

void Retype(QWidget& widget, int from, int to) {
  // A control with a style sheet of its own does not follow its window's
  // type: it is given its own.
  if (!widget.testAttribute(Qt::WA_SetFont) && !widget.isWindow() && widget.styleSheet().isEmpty()) {
    return;  // it takes its type from the window
  }
  if (widget.property(kFittedTypeProperty).toBool()) {
    return;  // it follows its window's type and fits its figure again
  }
  QFont font = widget.font();
  const bool points = font.pointSizeF() > 0;
  if (!widget.property(kBaseType).isValid()) {
    const double size = points ? font.pointSizeF() : font.pixelSize();
    widget.setProperty(kBaseType, size * 100.0 / from);
  }
  const double size = widget.property(kBaseType).toDouble() * to / 100.0;
  if (points) {
    font.setPointSizeF(size);
  } else {
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
  }
  widget.setFont(font);
}

bool IsFullSize(const QWidget& window) { return window.property(kFullScreenProperty).toBool(); }

// A plain table's rows (an import's preview, say) grow with its type.
void RescaleRows(QTableView& table, int from, int to) {
  QHeaderView& rows = *table.verticalHeader();
  if (!table.property(kBaseRowHeight).isValid()) {
    table.setProperty(kBaseRowHeight, rows.defaultSectionSize() * 100.0 / from);
  }
  const int height = static_cast<int>(std::lround(table.property(kBaseRowHeight).toDouble() * to / 100.0));
  rows.setMinimumSectionSize(std::min(rows.minimumSectionSize(), height));
  rows.setDefaultSectionSize(height);
  for (int row = 0; row < rows.count(); ++row) {
    rows.resizeSection(row, height);
  }
}

// A plain list's or table's columns, and the panes a splitter divides, keep
// their proportion to the type (a file dialog's columns and its side bar).
void RescaleColumnsAndPanes(QWidget& window, int from, int to) {
  const double factor = double(to) / from;
  for (QHeaderView* header : window.findChildren<QHeaderView*>()) {
    if (header->orientation() != Qt::Horizontal || dynamic_cast<ResultGridWidget*>(header->parentWidget()) != nullptr) {
      continue;
    }
    header->setDefaultSectionSize(Scaled(header->defaultSectionSize(), factor));
    for (int section = 0; section < header->count(); ++section) {
      const QHeaderView::ResizeMode mode = header->sectionResizeMode(section);
      if ((mode == QHeaderView::Interactive || mode == QHeaderView::Fixed) && section < header->count() - 1) {
        header->resizeSection(section, Scaled(header->sectionSize(section), factor));
      }
    }
  }
  for (QSplitter* splitter : window.findChildren<QSplitter*>()) {
    QList<int> sizes = splitter->sizes();
    for (int& size : sizes) {
      size = Scaled(size, factor);
    }
    splitter->setSizes(sizes);
  }
}

// A window laid out by its layout (a dialog, a message box, a file dialog,
// the help) is laid out again at its new type: one that found its own size
// takes its layout's size, one that was given a size keeps it in proportion;
// neither is less than its layout's least, nor larger than the display.
void LayOutAgain(QWidget& window, int from, int to) {
  const bool fixed = window.minimumSize() == window.maximumSize();
  if (fixed) {
    window.setMinimumSize(0, 0);
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
  if (QLayout* layout = window.layout()) {
    layout->invalidate();
    layout->activate();
  }
  const bool givenASize = window.testAttribute(Qt::WA_Resized) && !fixed;
  QSize size = givenASize ? ScaledSize(window.size(), double(to) / from) : window.sizeHint();
  size = size.expandedTo(window.minimumSizeHint());
  if (const QScreen* screen = window.screen()) {
    size = size.boundedTo(screen->availableGeometry().size());
  }
  if (fixed) {
    window.setFixedSize(size);
  } else {
    window.resize(size);
  }
  window.setAttribute(Qt::WA_Resized, givenASize);  // the next zoom asks the layout again
}

void ZoomWindowFrom(QWidget& window, int placesAt, int typeAt) {
  const int to = Percent();
  if (placesAt != to) {
    const bool fixed = window.minimumSize() == window.maximumSize();
    if (PlacesItsControls(window)) {
      // A fixed-size screen, and the backdrop in a full-size screen's place,
      // grow from their place on the display; a window with a layout of its
      // own finds its size from its controls' type.
      if (fixed || window.property(kBasePlace).isValid() || window.geometry() == FullScreenPlaceAt(placesAt)) {
        Replace(window, placesAt, to, true);
      }
      ReplaceControls(window, placesAt, to);
    } else if (fixed && window.layout() != nullptr && IsFullSize(window)) {
      // A fixed-size screen laid out by its layout (a chart over a strip of
      // buttons) grows as a whole; its layout places the parts, and a panel
      // of its own places its controls.
      const bool inPlace = window.property(kBasePlace).isValid() || window.geometry() == FullScreenPlaceAt(placesAt);
      Replace(window, placesAt, to, inPlace);
      for (QWidget* part : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!part->isWindow() && PlacesItsControls(*part)) {
          Replace(*part, placesAt, to, false);
          ReplaceControls(*part, placesAt, to);
        }
      }
    }
  }
  if (typeAt != to) {
    // Controls before the controls and window they lie on: a control that
    // sets only part of its type (bold, say) takes its size from its window,
    // and is measured before the window's type has grown under it, so that
    // its 100 % size is its own and Ctrl+0 gives it back.
    const QList<QWidget*> controls = window.findChildren<QWidget*>();
    for (auto widget = controls.crbegin(); widget != controls.crend(); ++widget) {
      if (!(*widget)->isWindow()) {
        Retype(**widget, typeAt, to);
      }
    }
    Retype(window, typeAt, to);
    // A control that takes its type from the window takes the new one, also
    // where the window's change did not reach it (a grid's heading after it
    // was hidden); a box that fits its figure takes it and fits again.
    for (QWidget* widget : controls) {
      if (!widget->isWindow() && (widget->property(kFittedTypeProperty).toBool() ||
                                  (!widget->testAttribute(Qt::WA_SetFont) && widget->styleSheet().isEmpty()))) {
        widget->setFont(QFont());
      }
    }
  }
  // The grid's columns and rows, in twips, at the new scale; a plain
  // table's rows as high as its type.
  for (QTableView* table : window.findChildren<QTableView*>()) {
    auto* grid = dynamic_cast<ResultGridWidget*>(table);
    if (grid == nullptr) {
      if (typeAt != to) {
        RescaleRows(*table, typeAt, to);
      }
      continue;
    }
    for (int c = 0; c < grid->Columns(); ++c) {
      grid->SetColumnWidthTwips(c, grid->ColumnWidthTwips(c));
    }
    grid->SetRowHeightTwips(0, grid->RowHeightTwips(0));
    grid->SetRowHeightTwips(1, grid->RowHeightTwips(1));
  }
  if (typeAt != to && (window.layout() != nullptr || LaysOutItself(window)) && !IsFullSize(window)) {
    RescaleColumnsAndPanes(window, typeAt, to);
    LayOutAgain(window, typeAt, to);
  }
  window.setProperty(kPlacesAt, to);
  window.setProperty(kTypeAt, to);
}

}  // namespace

bool IsZoomedWindow(const QWidget& widget) {
  if (!widget.isWindow()) {
    return false;
  }
  const Qt::WindowType type = widget.windowType();
  if (type == Qt::Popup) {
    return widget.inherits("QMenu");  // the menus the program fills; a list's own drop-down follows its box
  }
  return type != Qt::ToolTip && type != Qt::Desktop && type != Qt::SplashScreen;
}

void SetDisplayScale(double scale) {
  DisplayScale() = scale > 0 ? scale : 1.0;
  ApplyTwipScale();
}

double DisplayScaleOf(const QScreen& screen) { return screen.logicalDotsPerInch() / 96.0; }

int ZoomPercent() { return Percent(); }

int ZoomStep(int percent, int direction) {
  // Off-step zooms (a fit) go to the next step in that direction.
  int step = direction > 0 ? (percent / kZoomStepPercent + 1) * kZoomStepPercent
                           : ((percent + kZoomStepPercent - 1) / kZoomStepPercent - 1) * kZoomStepPercent;
  return std::clamp(step, kSmallestZoomPercent, kLargestZoomPercent);
}

int FitZoomPercent(QSize room, double displayScale) {
  const double scaleAcross = (room.width() - kFrameWidth) * 15.0 / kFormRightTwips;
  const double scaleDown = (room.height() - kFrameHeight) * 15.0 / kFormBottomTwips;
  const double scale = std::min(scaleAcross, scaleDown) / (displayScale > 0 ? displayScale : 1.0);
  const int percent = static_cast<int>(std::floor(scale * 100.0 + 1e-9));
  return std::clamp(percent, kSmallestZoomPercent, kLargestZoomPercent);
}

void SetZoomPercent(int percent) {
  percent = std::clamp(percent, kSmallestZoomPercent, kLargestZoomPercent);
  const int before = Percent();
  if (percent == before) {
    return;
  }
  // Windows not yet zoomed were built at the zoom before.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (IsZoomedWindow(*window) && !window->property(kPlacesAt).isValid()) {
      window->setProperty(kPlacesAt, before);
      window->setProperty(kTypeAt, kSmallestZoomPercent);
    }
  }
  Percent() = percent;
  ApplyTwipScale();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (IsZoomedWindow(*window)) {
      ZoomWindow(*window);
    }
  }
  // The windows over the program are placed once the program has its new size.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (IsZoomedWindow(*window) && window->isVisible() && IsSecondaryWindow(*window)) {
      CentreOnProgram(*window);
    }
  }
}

void ZoomWindow(QWidget& window) {
  const QVariant placesAt = window.property(kPlacesAt);
  const QVariant typeAt = window.property(kTypeAt);
  // A window never zoomed was built at the zoom in force, its type at 100 %.
  ZoomWindowFrom(window, placesAt.isValid() ? placesAt.toInt() : Percent(),
                 typeAt.isValid() ? typeAt.toInt() : kSmallestZoomPercent);
}

}  // namespace zephora
