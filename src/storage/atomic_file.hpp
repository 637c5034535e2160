// Saving a file so that a failed or interrupted save never damages the file
// that was there: the text goes to a temporary file beside the target, is
// flushed to disk, and only then renamed over the target; the folder is then
// synced so that the rename itself survives a crash.
//
// A save touches only the file it was asked to write and the temporary file it
// made itself:
// - the temporary file is named so no person would choose the name
//   (".Personal.zpp.zephora-k3Xa9Q.tmp") and is locked while it is written, so
//   a clean-up never removes the file of a save still running;
// - a target that is a symbolic link is not replaced: the file it points to is
//   saved, and the link stays;
// - a FIFO, a device or a folder is never replaced;
// - a file the user could not open for writing, or one without any write
//   permission bit (a read-only mark, which holds for root too), is refused;
// - a replaced file keeps its permissions; a new file gets 0666 less the umask.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace zephora {

// Why a save failed.
enum class SaveFailure {
  None,
  NotAFile,           // the target is a folder, a FIFO, a device or the like
  ReadOnlyFile,       // the file carries no write permission at all
  FileNotWritable,    // the file's permissions keep this user from writing it
  FolderNotWritable,  // the folder refuses new files
  ReadOnlyDisk,       // the file system is mounted read-only
  DiskFull,           // no room left, or a file size limit reached
  NoFolder,           // the folder does not exist
  Other,
};

struct SaveResult {
  SaveFailure failure = SaveFailure::None;
  int error = 0;                  // the system's error number behind it, 0 when none
  std::filesystem::path written;  // the file written (a link's target for a link); also on failure

  bool ok() const { return failure == SaveFailure::None; }
  explicit operator bool() const { return ok(); }
};

// Saves `contents` under `target` as described above and says why it failed.
// On failure the target is exactly as it was and no temporary file is left
// behind. Before writing, a save removes its target's temporary files that no
// running save holds (those of saves that were killed).
SaveResult SaveFileAtomically(const std::filesystem::path& target, std::string_view contents);

// True when the whole text is in place under `target`; SaveFileAtomically
// without the reason.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view contents);

// What went wrong, as one sentence for a person: "The disk is full.", "You
// may not write in this folder.", ...; "" for a save that worked.
std::string SaveFailureText(const SaveResult& result);

// The file a save of `target` writes: symbolic links followed to the file
// they point to (which need not exist yet). A link that leads round in a
// circle, or through too many links, stays as it is.
std::filesystem::path SavedFilePath(const std::filesystem::path& target);

// True when `name` is the name of a temporary file a save of `targetName`
// makes: a dot, the target's name, ".zephora-", six letters or digits and
// ".tmp" (".Personal.zpp.zephora-k3Xa9Q.tmp").
bool IsTemporaryFileName(std::string_view name, std::string_view targetName);

// Removes from `folder` the temporary files of saves that were killed: only
// regular files of the exact temporary naming that no running save holds
// locked go; a failure is ignored. The first form takes those of every file,
// the second only those of files whose name ends in one of `endings` (case
// ignored, ".zph" takes "A.ZPH").
void RemoveLeftoverTemporaryFiles(const std::filesystem::path& folder);
void RemoveLeftoverTemporaryFiles(const std::filesystem::path& folder, std::initializer_list<std::string_view> endings);

}  // namespace zephora
