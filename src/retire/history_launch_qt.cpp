#include "retire/history_launch_qt.hpp"

#include <memory>

#include "retire/history_screen.hpp"

namespace zephora {
namespace {

// A child of the calculator that owns its history screen (a window of its own).
class HistoryLauncher : public QObject {
 public:
  explicit HistoryLauncher(QWidget& caller) : QObject(&caller), caller_(caller) { setObjectName(kName); }
  static constexpr const char* kName = "HistoryLauncher";
  ~HistoryLauncher() override { delete screen_; }
  HistoryLauncher(const HistoryLauncher&) = delete;
  HistoryLauncher& operator=(const HistoryLauncher&) = delete;

  void Open(SessionState& state, UiServices& ui, const HistoryRequest& request) {
    delete screen_;
    screen_ = new HistoryScreen(state, ui, request, [this] { Close(); });
    caller_.hide();
    screen_->show();
    screen_->raise();
    screen_->activateWindow();
  }

  // The history screen's Exit runs inside one of its own handlers: it is
  // hidden now and goes once that handler has returned.
  void Close() {
    HistoryScreen* leaving = screen_;
    screen_ = nullptr;
    leaving->hide();
    leaving->deleteLater();
    caller_.show();
    caller_.raise();
    caller_.activateWindow();
  }

  HistoryScreen* Screen() const { return screen_; }

 private:
  QWidget& caller_;
  HistoryScreen* screen_ = nullptr;
};

HistoryLauncher* LauncherOf(const QWidget& caller) {
  return static_cast<HistoryLauncher*>(
      caller.findChild<QObject*>(QString::fromLatin1(HistoryLauncher::kName), Qt::FindDirectChildrenOnly));
}

}  // namespace

void OpenHistoryScreen(QWidget& caller, SessionState& state, UiServices& ui, const HistoryRequest& request) {
  HistoryLauncher* launcher = LauncherOf(caller);
  if (launcher == nullptr) launcher = new HistoryLauncher(caller);
  launcher->Open(state, ui, request);
}

HistoryScreen* OpenedHistoryScreen(const QWidget& caller) {
  const HistoryLauncher* launcher = LauncherOf(caller);
  return launcher == nullptr ? nullptr : launcher->Screen();
}

}  // namespace zephora
