// The window walker: every window of the program (support/window_walk.hpp),
// at 100 % and 200 %, opened at the zoom and zoomed while open, by keyboard,
// on a bare X server where no window manager helps. Each must show its
// texts whole and stay within its layout's least size, open centred on the
// program and on the display with the keyboard, run Tab round every control
// without being caught in a table, close with Escape (a dialog, a message, the
// help, a menu) and give the keyboard back to the control that opened it.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTreeView>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>

#include "support/window_walk.hpp"
#include "widgets/window_place_qt.hpp"

namespace zephora {
namespace {

using walk::WalkedWindow;
using walk::WalkProgram;
using walk::WindowKind;

std::string Describe(const QWidget& widget) {
  std::string text = widget.metaObject()->className();
  if (!widget.objectName().isEmpty()) {
    text += " " + widget.objectName().toStdString();
  }
  return text;
}

// Whether the program placed it: its parent has no layout to place it, and it
// is none of the parts Qt puts inside a scrolling view or a list box.
bool PlacedByTheProgram(const QWidget& widget) {
  const QWidget* parent = widget.parentWidget();
  if (parent == nullptr || widget.isWindow() || parent->layout() != nullptr) {
    return false;
  }
  for (const QWidget* up = parent; up != nullptr && !up->isWindow(); up = up->parentWidget()) {
    if (up->inherits("QAbstractScrollArea") || up->inherits("QComboBox")) {
      return false;
    }
  }
  return !parent->inherits("QAbstractScrollArea") && !parent->inherits("QComboBox") && !widget.inherits("QScrollBar") &&
         !widget.inherits("QFocusFrame");
}

// The texts of `window` that do not fit their room, as "what: text".
std::vector<std::string> CutTexts(QWidget& window) {
  std::vector<std::string> cut;
  const auto report = [&cut](const QWidget& widget, const QString& text, const std::string& why) {
    cut.push_back(Describe(widget) + " \"" + text.toStdString() + "\": " + why);
  };
  QList<QWidget*> widgets = window.findChildren<QWidget*>();
  widgets.prepend(&window);
  for (QWidget* widget : widgets) {
    if (widget != &window && (widget->isWindow() || !widget->isVisibleTo(&window))) {
      continue;
    }
    const QFontMetrics metrics = widget->fontMetrics();
    if (PlacedByTheProgram(*widget) && !widget->parentWidget()->rect().contains(widget->geometry())) {
      std::ostringstream where;
      where << "stands outside its " << widget->parentWidget()->width() << "x" << widget->parentWidget()->height()
            << " (at " << widget->x() << "," << widget->y() << " " << widget->width() << "x" << widget->height() << ")";
      report(*widget, widget->objectName(), where.str());
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      // A label that names its box's access key shows the key underlined, not its mark.
      const QString text = label->buddy() != nullptr ? walk::Plain(label->text()) : label->text();
      if (text.trimmed().isEmpty() || label->textFormat() == Qt::RichText ||
          (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
        continue;
      }
      const QRect room =
          label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
      if (label->wordWrap()) {
        const QRect needed = metrics.boundingRect(QRect(0, 0, std::max(1, room.width()), 100000),
                                                  Qt::TextWordWrap | int(label->alignment()), text);
        if (needed.height() > room.height() + 1 || needed.width() > room.width() + 1) {
          report(*label, text,
                 "needs " + std::to_string(needed.width()) + "x" + std::to_string(needed.height()) + ", has " +
                     std::to_string(room.width()) + "x" + std::to_string(room.height()));
        }
      } else {
        int widest = 0;
        for (const QString& line : text.split('\n')) {
          widest = std::max(widest, metrics.horizontalAdvance(line));
        }
        if (widest > room.width() + 1) {
          report(*label, text,
                 "needs " + std::to_string(widest) + " pixels across, has " + std::to_string(room.width()));
        }
      }
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      const QString text = walk::Plain(button->text());
      if (text.isEmpty() || widget->inherits("QToolButton")) {
        continue;
      }
      QStyleOptionButton option;
      option.initFrom(button);
      option.text = button->text();
      // The caption is drawn in the button's contents, beside a box or circle
      // for a check box or an option.
      QStyle::SubElement contents = QStyle::SE_PushButtonContents;
      if (qobject_cast<QCheckBox*>(button) != nullptr) {
        contents = QStyle::SE_CheckBoxContents;
      } else if (qobject_cast<QRadioButton*>(button) != nullptr) {
        contents = QStyle::SE_RadioButtonContents;
      }
      const QRect room = button->style()->subElementRect(contents, &option, button);
      const int needed = metrics.horizontalAdvance(text);
      if (needed > room.width() + 1 || metrics.height() > button->height()) {
        report(*button, text,
               "needs " + std::to_string(needed) + " pixels across, has " + std::to_string(room.width()));
      }
    } else if (auto* tree = qobject_cast<QTreeView*>(widget); tree != nullptr && !tree->isHeaderHidden()) {
      // A list's headings (a file dialog's Name, Size, Type, Date Modified).
      const QHeaderView& header = *tree->header();
      const int headerMargin = tree->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
      const int arrow = tree->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, &header);
      for (int column = 0; tree->model() != nullptr && column < header.count(); ++column) {
        const QString text = tree->model()->headerData(column, Qt::Horizontal).toString();
        const int needed = header.fontMetrics().horizontalAdvance(text) + 2 * headerMargin +
                           (header.sortIndicatorSection() == column ? arrow : 0);
        const bool stretched = header.stretchLastSection() && column == header.count() - 1;
        if (!header.isSectionHidden(column) && !stretched && needed > header.sectionSize(column) + 1) {
          report(header, text,
                 "heading needs " + std::to_string(needed) + ", has " + std::to_string(header.sectionSize(column)));
        }
      }
    } else if (auto* view = qobject_cast<QTableView*>(widget)) {
      // Every cell on view, the headings among them.
      const QAbstractItemModel* model = view->model();
      if (model == nullptr) {
        continue;
      }
      const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
      for (int row = 0; row < model->rowCount(); ++row) {
        if (view->isRowHidden(row) || view->rowViewportPosition(row) > view->viewport()->height()) {
          continue;
        }
        for (int column = 0; column < model->columnCount(); ++column) {
          if (view->isColumnHidden(column)) {
            continue;
          }
          const QModelIndex index = model->index(row, column);
          const QString text = index.data(Qt::DisplayRole).toString();
          if (text.isEmpty()) {
            continue;
          }
          QFont font = view->font();
          if (const QVariant own = index.data(Qt::FontRole); own.isValid()) {
            font = own.value<QFont>();
          }
          const QFontMetrics cellMetrics(font);
          const int width = view->columnWidth(column) - 2 * margin;
          const int height = view->rowHeight(row);
          const QRect needed = cellMetrics.boundingRect(QRect(0, 0, std::max(1, width), 100000),
                                                        view->wordWrap() ? int(Qt::TextWordWrap) : 0, text);
          if (needed.width() > width + 1 || needed.height() > height + 1) {
            report(*view, text,
                   "cell " + std::to_string(row) + "," + std::to_string(column) + " needs " +
                       std::to_string(needed.width()) + "x" + std::to_string(needed.height()) + ", has " +
                       std::to_string(width) + "x" + std::to_string(height));
          }
        }
      }
      if (view->horizontalHeader()->isVisible()) {
        const QHeaderView& header = *view->horizontalHeader();
        const int headerMargin = view->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
        for (int column = 0; column < model->columnCount(); ++column) {
          const QString text = model->headerData(column, Qt::Horizontal).toString();
          const QVariant alignment = model->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole);
          const int flags = alignment.isValid() ? alignment.toInt() : int(header.defaultAlignment());
          const int width = header.sectionSize(column) - 2 * headerMargin;
          const QRect needed = header.fontMetrics().boundingRect(QRect(0, 0, std::max(1, width), 100000),
                                                                 flags & Qt::TextWordWrap, text);
          if (!view->isColumnHidden(column) && (needed.width() > width + 1 || needed.height() > header.height() + 1)) {
            report(header, text,
                   "heading needs " + std::to_string(needed.width()) + "x" + std::to_string(needed.height()) +
                       ", has " + std::to_string(width) + "x" + std::to_string(header.height()));
          }
        }
      }
    }
  }
  if (window.layout() != nullptr) {
    const QSize least = window.minimumSizeHint();
    if (window.width() + 1 < least.width() || window.height() + 1 < least.height()) {
      cut.push_back(Describe(window) + " is " + std::to_string(window.width()) + "x" + std::to_string(window.height()) +
                    ", less than its layout's " + std::to_string(least.width()) + "x" + std::to_string(least.height()));
    }
  }
  return cut;
}

// The controls Tab must reach: visible, enabled, taking Tab; a list box's
// own editor counts as the list box.
std::vector<QWidget*> TabStops(QWidget& window) {
  std::vector<QWidget*> stops;
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    if (widget->isWindow() || !widget->isVisibleTo(&window) || !widget->isEnabled() ||
        (widget->focusPolicy() & Qt::TabFocus) == 0 || widget->focusProxy() != nullptr) {
      continue;
    }
    bool inside = false;
    for (QWidget* up = widget->parentWidget(); up != nullptr && up != &window; up = up->parentWidget()) {
      if (up->inherits("QAbstractItemView") || up->inherits("QComboBox") || !up->isEnabled()) {
        inside = true;
      }
    }
    if (!inside) {
      stops.push_back(widget);
    }
  }
  return stops;
}

QWidget* Focused() {
  QWidget* focused = QApplication::focusWidget();
  // A list box's editor stands for its list box.
  if (focused != nullptr && focused->parentWidget() != nullptr && focused->parentWidget()->inherits("QComboBox")) {
    return focused->parentWidget();
  }
  return focused;
}

class WindowWalker : public ::testing::TestWithParam<int> {
 protected:
  void TearDown() override { SetZoomPercent(100); }

  // Holds one window to the rules; `problems` collects what it broke.
  void Inspect(const WalkedWindow& entry, QWidget& window, const std::string& how) {
    const auto fail = [&](const std::string& what) {
      problems.push_back(entry.name + (" " + how) + ": " + what);
      std::fprintf(stderr, "  %s\n", problems.back().c_str());
    };
    // A window that opens while this one is walked (a message a field gives
    // as Tab leaves it, say) is a fault of its own: it is told and closed.
    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal != nullptr && modal != &window && modal->isVisible() && IsSecondaryWindow(*modal)) {
        const auto* box = qobject_cast<QMessageBox*>(modal);
        fail("opened " + Describe(*modal) + (box != nullptr ? " saying \"" + box->text().toStdString() + "\"" : ""));
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
          dialog->done(QDialog::Rejected);
        }
      }
    });
    watchdog.start(50);
    // The keyboard is in the window, as it opens.
    const bool popup = entry.kind == WindowKind::Popup;
    if (!QTest::qWaitFor(
            [&] {
              return popup
                         ? QApplication::activePopupWidget() == &window
                         : (QApplication::focusWidget() != nullptr && QApplication::focusWidget()->window() == &window);
            },
            2000)) {
      fail("does not have the keyboard (it is on " +
           (QApplication::focusWidget() != nullptr ? Describe(*QApplication::focusWidget()) : std::string("nothing")) +
           ")");
    }
    if (how.find("zoomed while open") != std::string::npos) {
      QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &window;
      if (ZoomPercent() < GetParam()) {
        while (ZoomPercent() < GetParam()) {
          QTest::keyClick(target, Qt::Key_Plus, Qt::ControlModifier);
        }
      } else {
        QTest::keyClick(target, Qt::Key_0, Qt::ControlModifier);
      }
      QTest::qWait(20);
      if (ZoomPercent() != GetParam()) {
        fail("the zoom keys do not reach it");
      }
    }
    for (const std::string& text : CutTexts(window)) {
      fail(text);
    }
    // Zoomed while open, it looks as it does opened at that zoom: every
    // control's type the same size.
    std::map<std::string, double>& opened = typeOpened_[entry.name];
    for (QWidget* widget : window.findChildren<QWidget*>()) {
      // A control by its name; a list box's editor by its list box's.
      QString name = widget->objectName();
      if (name.isEmpty() && widget->parentWidget() != nullptr && !widget->parentWidget()->objectName().isEmpty()) {
        name = widget->parentWidget()->objectName() + "/" + widget->metaObject()->className();
      }
      if (name.isEmpty() || widget->isWindow() || !widget->isVisibleTo(&window)) {
        continue;
      }
      const QFont font = widget->font();
      const double size = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 0.75;
      if (how.find("zoomed while open") == std::string::npos) {
        opened[name.toStdString()] = size;
      } else if (const auto it = opened.find(name.toStdString());
                 it != opened.end() && std::abs(it->second - size) > 0.25) {
        fail(Describe(*widget) + "'s type is " + std::to_string(size) + " points, opened at this zoom " +
             std::to_string(it->second));
      }
    }
    // Its place: a full-size screen in its own, any other window centred on
    // the program, and all of it on the display.
    const QRect place = window.frameGeometry();
    if (const QScreen* screen = window.screen(); screen != nullptr && !screen->availableGeometry().contains(place)) {
      fail("stands off the display");
    }
    if (window.property(kFullScreenProperty).toBool()) {
      if (window.geometry() != FullScreenGeometry()) {
        fail("is not in a full-size screen's place");
      }
    } else if (!popup) {
      const QWidget* program = ProgramWindowInView();
      const QRect room = window.screen()->availableGeometry();
      const bool heldOnTheDisplay = place.left() == room.left() || place.top() == room.top() ||
                                    place.right() == room.right() || place.bottom() == room.bottom();
      if (program != nullptr && !heldOnTheDisplay &&
          (place.center() - program->frameGeometry().center()).manhattanLength() > 3) {
        std::ostringstream at;
        at << "opens at " << place.x() << "," << place.y() << " " << place.width() << "x" << place.height()
           << ", not centred on the program at " << program->x() << "," << program->y();
        fail(at.str());
      }
    }
    // A picture of it, to look at; never part of the rules.
    if (const char* pictures = std::getenv("ZEPHORA_WALK_PICTURES"); pictures != nullptr) {
      window.grab().save(QString::fromLocal8Bit(pictures) + "/" + QString::fromLatin1(entry.name) + " " +
                         QString::fromStdString(how).replace('%', "pct") + ".png");
    }
    if (entry.kind != WindowKind::Help && !popup) {
      WalkTab(window, fail);
    }
    // Leaving it.
    if (entry.kind == WindowKind::Screen) {
      if (&window != &program_->Menu()) {
        walk::LeaveScreen(window);
      }
    } else {
      QWidget* target = popup ? &window : QApplication::focusWidget();
      QTest::keyClick(target != nullptr ? target : &window, Qt::Key_Escape);
      if (!QTest::qWaitFor([&] { return !window.isVisible(); }, 1000)) {
        fail("Escape does not close it");
        if (auto* dialog = qobject_cast<QDialog*>(&window)) {
          dialog->done(QDialog::Rejected);
        } else {
          window.hide();
        }
      }
    }
  }

  // Tab from the control with the keyboard runs through every control and
  // comes back; it never stays in one table.
  template <typename Fail>
  void WalkTab(QWidget& window, Fail& fail) {
    QWidget* start = Focused();
    if (start == nullptr || start->window() != &window) {
      return;
    }
    const std::vector<QWidget*> stops = TabStops(window);
    std::set<QWidget*> visited;
    std::vector<QWidget*> path;
    QWidget* previous = start;
    bool back = false;
    for (std::size_t i = 0; i < 2 * stops.size() + 4 && !back; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QWidget* now = Focused();
      if (now == nullptr || now->window() != &window) {
        fail("Tab takes the keyboard out of the window, to " + (now != nullptr ? Describe(*now) : "nothing"));
        if (now == nullptr) {
          start->setFocus();
        }
        return;
      }
      if (now == previous && qobject_cast<QAbstractItemView*>(now) != nullptr) {
        fail("Tab stays in the table " + Describe(*now));
        return;
      }
      visited.insert(now);
      path.push_back(now);
      back = now == start;
      previous = now;
    }
    if (!back) {
      fail("Tab does not come back to " + Describe(*start));
    }
    for (QWidget* stop : stops) {
      // A group of options is one stop: Tab reaches one of them, arrows the others.
      if (auto* option = qobject_cast<QRadioButton*>(stop)) {
        const QList<QRadioButton*> group =
            option->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
        if (std::any_of(group.begin(), group.end(),
                        [&visited](QRadioButton* one) { return visited.count(one) != 0; })) {
          continue;
        }
      }
      if (visited.count(stop) == 0 && stop->isVisible() && stop->isEnabled()) {
        std::string order;
        for (QWidget* one : path) {
          order += " " + one->objectName().toStdString();
        }
        fail("Tab never reaches " + Describe(*stop) + " (it goes" + order + ")");
      }
    }
  }

  // Opens the window, holds it to the rules, closes it, and checks where the
  // keyboard went.
  void Walk(const WalkedWindow& entry, bool zoomWhileOpen) {
    const int zoom = GetParam();
    SetZoomPercent(zoomWhileOpen ? (zoom == 100 ? 200 : 100) : zoom);
    const std::string how =
        std::string("at ") + std::to_string(zoom) + " %" + (zoomWhileOpen ? ", zoomed while open" : ", opened zoomed");
    program_ = std::make_unique<WalkProgram>();
    QWidget* opener = entry.prepare(*program_);
    if (opener == nullptr) {
      problems.push_back(std::string(entry.name) + " " + how + ": nothing opens it");
      std::fprintf(stderr, "  %s\n", problems.back().c_str());
      program_.reset();
      return;
    }
    const QPointer<QWidget> openerWindow = opener->window();
    walk::OpenAndFind(
        entry, *program_, *opener, [&](QWidget& window) { Inspect(entry, window, how); },
        [&](const std::string& instead) {
          problems.push_back(std::string(entry.name) + " " + how + ": never opens" + instead);
          std::fprintf(stderr, "  %s\n", problems.back().c_str());
        });
    // The keyboard is back on the control that opened it; where the program
    // went on to another screen, on that screen.
    if (entry.kind != WindowKind::Screen && openerWindow) {
      if (entry.keyboardWasOn != nullptr) {
        opener = openerWindow->findChild<QWidget*>(entry.keyboardWasOn);
      }
      const bool gone = opener == nullptr || !opener->isVisible();
      const bool back = QTest::qWaitFor(
          [&] {
            QWidget* focused = QApplication::focusWidget();
            return gone ? focused != nullptr && focused->window()->isActiveWindow() &&
                              focused->window()->property(kFullScreenProperty).toBool()
                        : focused == opener && opener->window()->isActiveWindow();
          },
          1000);
      if (!back) {
        problems.push_back(
            std::string(entry.name) + " " + how + ": the keyboard is not back on " +
            (gone ? std::string("the screen in front") : Describe(*opener)) + " but on " +
            (QApplication::focusWidget() != nullptr ? Describe(*QApplication::focusWidget()) : std::string("nothing")));
        std::fprintf(stderr, "  %s\n", problems.back().c_str());
      }
    }
    program_.reset();
  }

  std::unique_ptr<WalkProgram> program_;
  std::vector<std::string> problems;
  // Each window's controls' type, opened at the zoom walked.
  std::map<std::string, std::map<std::string, double>> typeOpened_;
};

TEST_P(WindowWalker, EveryWindowKeepsTheRulesOpenedZoomedAndZoomedWhileOpen) {
  if (QGuiApplication::platformName() != "xcb") {
    GTEST_SKIP() << "walked on a bare X server, where no window manager hands the keyboard round";
  }
  const char* only = std::getenv("ZEPHORA_WALK_ONLY");  // one window's name, to look at it alone
  for (const WalkedWindow& entry : walk::ProgramWindowList()) {
    if (only != nullptr && std::string(only) != entry.name) {
      continue;
    }
    for (const bool zoomWhileOpen : {false, true}) {
      const std::size_t before = problems.size();
      Walk(entry, zoomWhileOpen);
      std::fprintf(stderr, "walked %s%s: %s\n", entry.name, zoomWhileOpen ? " (zoomed while open)" : "",
                   problems.size() == before ? "keeps the rules" : "breaks a rule");
    }
  }
  std::ostringstream all;
  for (const std::string& problem : problems) {
    all << "\n  " << problem;
  }
  EXPECT_TRUE(problems.empty()) << problems.size() << " broken rules:" << all.str();
}

INSTANTIATE_TEST_SUITE_P(AtEachZoom, WindowWalker, ::testing::Values(100, 200),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param); });

}  // namespace
}  // namespace zephora
