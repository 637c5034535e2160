// Zephora Win95: start-up and the main menu.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QScreen>
#include <QTimer>

#include <sys/resource.h>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "app/main_menu_screen.hpp"
#include "app/navigator_qt.hpp"
#include "app/settings_screen.hpp"
#include "app/startup.hpp"
#include "base/session_state.hpp"
#include "desktop/graphics_qt.hpp"
#include "desktop/ui_qt.hpp"
#include "storage/display_preferences.hpp"
#include "trend/sample_database.hpp"
#include "widgets/forms_qt.hpp"
#include "widgets/program_windows_qt.hpp"
#include "widgets/zoom_qt.hpp"

namespace {

using namespace zephora;

// On first start the program's directory receives the sample trend database
// the program carries built in; a sample already there is never replaced.
void CopySampleDatabaseOnFirstStart(const std::filesystem::path& folder) {
  std::error_code error;
  if (folder.empty() || std::filesystem::exists(folder / kSampleDatabaseName, error)) {
    return;  // the built-in copy is not even read
  }
  QFile sample(":/Sample.zph");
  if (!sample.open(QIODevice::ReadOnly)) {
    return;
  }
  const QByteArray contents = sample.readAll();
  InstallSampleDatabaseContents(folder, std::string_view(contents.constData(), contents.size()));
}

// Developer hooks, for the documentation pictures and the start-up benchmark;
// the program itself takes no other configuration than its settings file, its
// display preferences and the start option --zoom.
//   ZEPHORA_SCREENSHOT=FILE.png          save a picture of the main menu once painted and end
//   ZEPHORA_SCREENSHOT_SCREEN=settings   ... of the settings screen instead
//   ZEPHORA_SCREENSHOT_SCREEN=chart      ... of the chart screen (loads the graphics library)
//   ZEPHORA_STARTUP_PROBE=1              print the wall-clock time of the menu's first paint and end
void InstallDeveloperHooks(Navigator& navigator, SessionState& state, UiServices& ui) {
  const QString screenshot = qEnvironmentVariable("ZEPHORA_SCREENSHOT");
  const bool probe = qEnvironmentVariableIsSet("ZEPHORA_STARTUP_PROBE");
  if (screenshot.isEmpty() && !probe) {
    return;
  }
  QWidget& menu = navigator.Menu();
  new AfterFirstPaint(menu, [&navigator, &state, &ui, &menu, screenshot, probe] {
    if (probe) {
      const auto now = std::chrono::system_clock::now().time_since_epoch();
      rusage usage{};
      getrusage(RUSAGE_SELF, &usage);
      std::printf(
          "peak-memory-kb %ld\ncpu-us %ld\n", usage.ru_maxrss,
          (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000L + usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
      std::printf("first-paint-ns %lld\n",
                  static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
      std::fflush(stdout);
    }
    if (screenshot.isEmpty()) {
      navigator.EndProgram();
      return;
    }
    if (qEnvironmentVariable("ZEPHORA_SCREENSHOT_SCREEN") == "chart") {
      // The chart screen comes from the graphics library, loaded here.
      if (Graphics() == nullptr) {
        std::fprintf(stderr, "%s\n", GraphicsLoadError().c_str());
        navigator.EndProgram();
        return;
      }
      navigator.ShowScreen(ScreenId::GraphsAll);
      QWidget* chart = navigator.CurrentScreen();
      if (chart == nullptr) {
        std::fprintf(stderr, "no chart screen\n");
        navigator.EndProgram();
        return;
      }
      new AfterFirstPaint(*chart, [chart, screenshot, &navigator] {
        const bool saved = chart->grab().save(screenshot);
        std::fprintf(saved ? stdout : stderr, "%s %s\n", saved ? "saved" : "could not save", qPrintable(screenshot));
        navigator.EndProgram();
      });
      return;
    }
    if (qEnvironmentVariable("ZEPHORA_SCREENSHOT_SCREEN") == "settings") {
      auto* settings = new SettingsScreen(state, ui, &navigator.BackdropScreen());
      settings->setModal(false);
      new AfterFirstPaint(*settings, [settings, screenshot, &navigator] {
        const bool saved = settings->grab().save(screenshot);
        std::fprintf(saved ? stdout : stderr, "%s %s\n", saved ? "saved" : "could not save", qPrintable(screenshot));
        navigator.EndProgram();
      });
      settings->show();
      return;
    }
    const bool saved = menu.grab().save(screenshot);
    std::fprintf(saved ? stdout : stderr, "%s %s\n", saved ? "saved" : "could not save", qPrintable(screenshot));
    navigator.EndProgram();
  });
}

// "--help" and "--version" are answered before any window system is needed,
// so they work on a machine without a display. Returns true when one was.
bool AnsweredInfoOption(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--version") {
      std::printf("%s\n", kProductVersion);
      return true;
    }
    if (arg == "--help" || arg == "-h") {
      std::printf(
          "Usage: zephora [--zoom PERCENT|fit] [PLAN.zpl] | --help | --version\n"
          "Zephora Win95, personal financial planning: investment, 401(k), retirement,\n"
          "capital, compound growth, loan and mortgage calculators and a value-trend\n"
          "database of dated prices.\n"
          "\n"
          "  PLAN.zpl   opens the saved plan on its calculator, filled and calculated\n"
          "  --zoom PERCENT|fit  every screen at PERCENT (100 to 300) of its size, or\n"
          "             as large as fits the display; kept for the next start\n"
          "  --help     show this text and end\n"
          "  --version  show the program's name and version and end\n"
          "\n"
          "Settings (Personal.zpp) and trend files (*.zph) are kept in\n"
          "$XDG_DATA_HOME/zephora, or ~/.local/share/zephora.\n"
          "The calculations without a window: zephora-cli --help.\n");
      return true;
    }
  }
  return false;
}

// The zoom of this run: `--zoom PERCENT|fit` on the command line, else the
// one kept from the last run, else 100 %. A zoom chosen either way, or with
// the zoom keys, is kept for the next run, in the program's folder; without a
// usable folder it holds for this run only.
std::unique_ptr<ProgramWindows> StartZoom(const QStringList& arguments, const std::filesystem::path& folder) {
  const std::filesystem::path file = folder.empty() ? std::filesystem::path() : folder / kDisplayPreferencesFileName;
  const auto keep = [file](const ZoomChoice& choice) {
    if (!file.empty()) {
      WriteDisplayPreferences(choice, file);
    }
  };
  std::optional<ZoomChoice> choice;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    QString value;
    if (arguments[i] == "--zoom" && i + 1 < arguments.size()) {
      value = arguments[++i];
    } else if (arguments[i].startsWith("--zoom=")) {
      value = arguments[i].mid(7);
    } else {
      continue;
    }
    choice = ReadZoomChoice(value.toStdString());
    if (!choice) {
      std::fprintf(stderr, "--zoom takes a percentage from %d to %d or \"fit\", not \"%s\"\n", kSmallestZoomPercent,
                   kLargestZoomPercent, qPrintable(value));
    } else {
      keep(*choice);
    }
  }
  if (!choice && !file.empty()) {
    choice = ReadDisplayPreferences(file);
  }
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen != nullptr) {
    SetDisplayScale(DisplayScaleOf(*screen));
  }
  if (choice) {
    SetZoomPercent(choice->fit && screen != nullptr
                       ? FitZoomPercent(screen->availableGeometry().size(), DisplayScaleOf(*screen))
                       : choice->percent);
  }
  return std::make_unique<ProgramWindows>([keep](int percent) { keep(ZoomChoice{false, percent}); });
}

// A plan given on the command line (`zephora FILE.zpl`, as the file manager
// opens one), made absolute before the program enters its own folder.
std::optional<std::string> PlanFileArgument(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--zoom") {
      ++i;  // its value
    } else if (!arg.starts_with("-")) {
      std::error_code error;
      const std::filesystem::path file = std::filesystem::absolute(std::filesystem::path(arg), error);
      return error ? std::string(arg) : file.string();
    }
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  if (AnsweredInfoOption(argc, argv)) {
    return 0;
  }
  QApplication app(argc, argv);
  // The program ends only through its Exit button.
  QApplication::setQuitOnLastWindowClosed(false);
  // Numbers are read and written with the C conventions whatever the locale.
  std::setlocale(LC_NUMERIC, "C");

  const std::optional<std::string> planFile = PlanFileArgument(argc, argv);
  SessionState state;
  // Start-up: the program's directory, the settings, today's date in the
  // system's short date form, then the backdrop and the main menu.
  const std::optional<Message> folderProblem =
      StartUp(state, QLocale::system().dateFormat(QLocale::ShortFormat).toStdString());
  QtUi ui;  // also registers the program's built-in files
  const auto zoom = StartZoom(QApplication::arguments(), state.ProgramFolder);
  CopySampleDatabaseOnFirstStart(state.ProgramFolder);
  if (folderProblem) {
    std::fprintf(stderr, "zephora: %s\n",
                 QString::fromStdString(folderProblem->text).remove('\r').toLocal8Bit().constData());
    ui.ShowMessage(folderProblem->text, folderProblem->title, MessageIcon::Exclamation);
  }
  Navigator navigator(state, ui);
  navigator.Start();
  // Installed after Start, the hooks see the menu's first paint before the
  // navigator shows the backdrop, so the probe times the menu alone.
  InstallDeveloperHooks(navigator, state, ui);
  if (planFile) {
    navigator.OpenPlan(*planFile);
  }
  return QApplication::exec();
}
