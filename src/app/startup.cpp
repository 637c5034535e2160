/*
 * Prepares the session state: the folder first, then the settings read from it, then the date form
 * and today's text. A folder problem does not stop the sequence; it becomes the returned message
 * while the remaining steps run on defaults.
 */
#include "app/startup.hpp"

#include <system_error>

#include "base/dates.hpp"
#include "storage/atomic_file.hpp"
#include "storage/file_stamp.hpp"
#include "storage/program_directory.hpp"
#include "storage/settings_file.hpp"

namespace zephora {
namespace {

std::optional<Message> EnterTheProgramsFolder(SessionState& state) {
  const std::filesystem::path folder = ProgramDirectory();
  std::optional<std::string> problem = PrepareProgramDirectory(folder);
  if (!problem) {
    std::error_code error;
    // This overload reports failure through the error code instead of throwing, so it ends in the
    // same message as a failed preparation.
    std::filesystem::current_path(folder, error);
    if (error) {
      problem = "It cannot be opened: " + error.message() + ".";
    }
  }
  if (problem) {
    const std::string named = folder.empty() ? std::string("Your files have no folder.")
                                             : "The folder " + folder.string() + " cannot hold your files.";
    return Message{named + " " + *problem +
                       "\r\nZephora runs with its standard settings and saves nothing until you choose a folder "
                       "in a file dialog.",
                   "Zephora"};
  }
  state.ProgramFolder = folder.string();
  return std::nullopt;
}

}  // namespace

std::optional<Message> StartUp(SessionState& state, std::string_view systemShortDatePattern) {
  // Cleared first so that a failure leaves it empty, which the settings screen takes as the sign
  // not to write its file.
  state.ProgramFolder.clear();
  std::optional<Message> problem = EnterTheProgramsFolder(state);
  if (!problem) {
    // Saves killed in an earlier run may have left temporary files here.
    const std::filesystem::path folder = state.ProgramFolder;
    RemoveLeftoverTemporaryFiles(folder);
    const std::filesystem::path settings = folder / kSettingsFileName;
    // The stamp is taken before the reading. If another program changes the file in between, the
    // stamp is the older one and the next save asks before replacing it.
    state.SettingsFileStamp = StampOfFile(settings);
    ReadSettingsFile(state, settings);
  } else {
    // The settings' defaults, as with no settings file.
    ReadSettingsFile(state, std::filesystem::path());
  }
  // The date form must be in place before the next line turns today's date into text.
  SetShortDateForm(ShortDateFormFromPattern(systemShortDatePattern).value_or(ShortDateForm{}));
  state.TodayText = ShortDateText(Today());
  return problem;
}

}  // namespace zephora
