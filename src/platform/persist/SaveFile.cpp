/*
 * Loads a JSON record from its main file or, failing that, from the backup, and hands saves to
 * JsonFile::Write. Each try gives an Attempt that tells a path with nothing there from a copy that
 * is there but unusable; only the second is reported and, where this process may write, renamed
 * aside. When neither copy is good the document stays empty and the source NONE. The functions
 * share no state between calls: what they know comes from the disk.
 */
#include "platform/persist/SaveFile.h"

#include <system_error>

#include "platform/log/Log.h"
#include "platform/persist/AtomicFile.h"
#include "platform/persist/DataPaths.h"
#include "platform/persist/JsonFile.h"

namespace platform {
namespace {

enum class Found { MISSING, GOOD, DAMAGED };

// Look at `found` before `document`: a copy refused by the shape check is DAMAGED yet still
// carries its parsed document.
struct Attempt {
  Found found = Found::MISSING;
  nlohmann::json document;
  std::string problem;
};

// Looks at a link itself, not its target, so a dangling link counts as present and SetAside picks
// another name.
bool Exists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

Attempt TryRead(const std::filesystem::path& path, const SaveFile::ShapeCheck& check) {
  if (!Exists(path)) return {};
  const std::optional<std::string> text = AtomicFile::Read(path);
  if (!text) return {Found::DAMAGED, {}, "it cannot be read"};
  if (text->empty()) return {Found::DAMAGED, {}, "it is empty"};
  Attempt attempt{Found::GOOD, {}, {}};
  try {
    attempt.document = nlohmann::json::parse(*text);
  } catch (const nlohmann::json::exception& error) {
    // Besides parse errors, a number past a double's range (out_of_range).
    return {Found::DAMAGED, {}, error.what()};
  }
  // An empty std::function throws when called, hence the test. The check runs outside the try, so
  // an exception it throws reaches the caller of Load.
  if (check) attempt.problem = check(attempt.document);
  if (!attempt.problem.empty()) attempt.found = Found::DAMAGED;
  return attempt;
}

void ReportDamaged(const std::filesystem::path& path, const Attempt& attempt,
                   SaveFile::Loaded& loaded) {
  if (!DataPaths::MayWrite(path)) {
    // Setting it aside is a write; it stays for the process that owns the folder to find.
    Log::Error("'{}' is damaged ({}); left in place, as this run does not write the data folder",
               path.string(), attempt.problem);
    return;
  }
  const std::filesystem::path aside = SaveFile::SetAside(path);
  if (aside.empty()) {
    Log::Error("'{}' is damaged ({})", path.string(), attempt.problem);
    return;
  }
  Log::Error("'{}' is damaged ({}); set aside as '{}'", path.string(), attempt.problem,
             aside.string());
  loaded.setAside.push_back(aside);
}

}  // namespace

SaveFile::Loaded SaveFile::Load(const std::filesystem::path& path, const ShapeCheck& check) {
  const std::filesystem::path backup = AtomicFile::BackupPath(path);
  AtomicFile::RemoveStaleTemps(path);
  AtomicFile::RemoveStaleTemps(backup);

  Loaded loaded;
  const Attempt main = TryRead(path, check);
  if (main.found == Found::GOOD) {
    loaded.document = main.document;
    loaded.source = Source::MAIN;
    return loaded;
  }
  // Comes before the backup is used: left in place, a damaged main file would become the `.bak` at
  // the next save and replace the good backup.
  if (main.found == Found::DAMAGED) ReportDamaged(path, main, loaded);

  const Attempt previous = TryRead(backup, check);
  if (previous.found == Found::GOOD) {
    Log::Warning("Using the backup '{}' in place of '{}'", backup.string(), path.string());
    loaded.document = previous.document;
    loaded.source = Source::BACKUP;
    return loaded;
  }
  if (previous.found == Found::DAMAGED) ReportDamaged(backup, previous, loaded);
  // With neither file there, as before a first save, nothing is logged.
  if (main.found != Found::MISSING || previous.found != Found::MISSING) {
    Log::Warning("No readable copy of '{}'; starting from defaults", path.string());
  }
  return loaded;
}

bool SaveFile::Save(const std::filesystem::path& path, const nlohmann::json& document) {
  return JsonFile::Write(path, document, true);
}

std::filesystem::path SaveFile::SetAside(const std::filesystem::path& path) {
  if (!DataPaths::MayWrite(path)) {
    Log::Error("Cannot set aside '{}': this run does not write the data folder", path.string());
    return {};
  }
  // With `.corrupt-1` and `.corrupt-2` taken, n stops at 3. The name must be tested first, as a
  // rename may silently replace an existing file.
  for (int n = 1;; ++n) {
    std::filesystem::path aside = path;
    aside += ".corrupt-" + std::to_string(n);
    if (Exists(aside)) continue;
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    if (!error) return aside;
    Log::Error("Cannot set aside '{}' as '{}': {}", path.string(), aside.string(), error.message());
    return {};
  }
}

}  // namespace platform
