// Every way text can come into a box, for the tests of the typing rules.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <memory>

namespace zephora::testing {

// Every way text can come into a field, each typing it through the field's
// key filter and its first-keystroke reset.
enum class PasteRoute { CtrlV, ShiftInsert, ContextMenu, Drop, InputMethod };

inline const char* RouteName(PasteRoute route) {
  switch (route) {
    case PasteRoute::CtrlV:
      return "Ctrl+V";
    case PasteRoute::ShiftInsert:
      return "Shift+Insert";
    case PasteRoute::ContextMenu:
      return "context menu";
    case PasteRoute::Drop:
      return "drop";
    case PasteRoute::InputMethod:
      return "input method";
  }
  return "";
}

// Picks "&Paste" from the field's context menu once it pops up.
inline void PickPasteWhenTheMenuShows() {
  auto* timer = new QTimer;
  auto tries = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, [timer, tries] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      timer->stop();
      timer->deleteLater();
      for (QAction* action : menu->actions()) {
        if (action->text() == "&Paste") {
          EXPECT_TRUE(action->isEnabled());
          menu->close();
          action->trigger();
          return;
        }
      }
      ADD_FAILURE() << "the menu has no Paste";
      menu->close();
    } else if (++*tries > 500) {
      timer->stop();
      timer->deleteLater();
      ADD_FAILURE() << "the menu never showed";
    }
  });
  timer->start(10);
}

// `field` is the control that has the keyboard, `editor` its text: the same
// line edit, or a combo box's editor.
inline void Paste(PasteRoute route, QWidget& field, QLineEdit& editor, const QString& text) {
  switch (route) {
    case PasteRoute::CtrlV:
      QApplication::clipboard()->setText(text);
      QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
      break;
    case PasteRoute::ShiftInsert:
      QApplication::clipboard()->setText(text);
      QTest::keyClick(&field, Qt::Key_Insert, Qt::ShiftModifier);
      break;
    case PasteRoute::ContextMenu: {
      QApplication::clipboard()->setText(text);
      PickPasteWhenTheMenuShows();
      const QPoint inside = editor.rect().center();
      QContextMenuEvent menu(QContextMenuEvent::Mouse, inside, editor.mapToGlobal(inside));
      QApplication::sendEvent(&editor, &menu);
      // The window system hands the keyboard back to the window once the
      // menu closes; the test platform needs telling.
      field.window()->activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(field.window()));
      field.setFocus(Qt::PopupFocusReason);
      break;
    }
    case PasteRoute::Drop: {
      QMimeData data;
      data.setText(text);
      const QPointF inside = editor.rect().center();
      QDragEnterEvent enter(inside.toPoint(), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(&editor, &enter);
      EXPECT_TRUE(enter.isAccepted());
      QDropEvent drop(inside, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(&editor, &drop);
      EXPECT_EQ(drop.dropAction(), Qt::CopyAction);  // never taken away from where it came from
      break;
    }
    case PasteRoute::InputMethod: {
      QInputMethodEvent composing(text, {});  // shown while composed: nothing goes in yet
      QApplication::sendEvent(QApplication::focusWidget(), &composing);
      QInputMethodEvent committed;
      committed.setCommitString(text);
      QApplication::sendEvent(QApplication::focusWidget(), &committed);
      break;
    }
  }
  QApplication::processEvents();
}

}  // namespace zephora::testing
