// A box with no cursor of its own (a read-only text, a chart) shows where the
// keyboard is: while it has the focus, a focus frame is drawn just inside its
// border, from the moment the keyboard arrives (by Tab or a click), not only
// once a key has moved something in it.
#pragma once

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

namespace zephora {

class FocusMark : public QWidget {
 public:
  // Lies over the whole of `box` (a child of it, raised over its viewport and
  // scroll bars), lets every click through and shows while `box` has the focus.
  explicit FocusMark(QWidget& box) : QWidget(&box), box_(box) {
    setObjectName(QStringLiteral("FocusMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    box_.installEventFilter(this);
    setGeometry(box_.rect());
    setVisible(box_.hasFocus());
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &box_) {
      switch (event->type()) {
        case QEvent::FocusIn:
          setGeometry(box_.rect());
          raise();
          show();
          break;
        case QEvent::FocusOut:
          hide();
          break;
        case QEvent::Resize:
          setGeometry(box_.rect());
          break;
        default:
          break;
      }
    }
    return QWidget::eventFilter(watched, event);
  }

  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(&box_);
    const int inset = box_.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &box_) + 1;
    focus.rect = rect().adjusted(inset, inset, -inset, -inset);
    // Drawn whichever way the keyboard came: styles that wait for a key
    // would leave a box reached by Tab unmarked.
    focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_HasFocus;
    focus.backgroundColor = box_.palette().color(QPalette::Base);
    box_.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, &box_);
  }

 private:
  QWidget& box_;
};

}  // namespace zephora
