#include "widgets/figure_label_widget.hpp"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <algorithm>

namespace zephora {

namespace {

// Below this the figures would not be read; a figure that does not fit even
// then is cut with a mark.
constexpr double kSmallestPointSize = 4.0;
// A blank's breadth on either side, as an entry field leaves.
constexpr int kTextMargin = 3;

}  // namespace

int FigureLabel::TextRoom() const { return contentsRect().width() - 2 * kTextMargin; }

QFont FigureLabel::FittedFont() const {
  QFont font = this->font();
  const QString shown = text().trimmed();
  const int room = TextRoom();
  const bool inPoints = font.pointSizeF() > 0;
  double size = inPoints ? font.pointSizeF() : font.pixelSize();
  const double smallest = inPoints ? kSmallestPointSize : kSmallestPointSize * 4 / 3;
  while (room > 0 && QFontMetricsF(font).horizontalAdvance(shown) > room && size > smallest) {
    size = std::max(smallest, size - 0.5);
    if (inPoints) {
      font.setPointSizeF(size);
    } else {
      font.setPixelSize(static_cast<int>(size));
    }
  }
  return font;
}

void FigureLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  drawFrame(&painter);
  const QFont font = FittedFont();
  const QString shown = text().trimmed();
  const QRect area = contentsRect().adjusted(kTextMargin, 0, -kTextMargin, 0);
  const QString fitted = QFontMetrics(font).elidedText(shown, Qt::ElideRight, area.width());
  painter.setFont(font);
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
  painter.drawText(area, static_cast<int>(alignment() | Qt::TextSingleLine), fitted);
}

}  // namespace zephora
