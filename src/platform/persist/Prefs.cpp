/*
 * Keeps typed preferences in one in-memory table and moves them to and from disk as a whole.
 * Setters and deletions change the table and raise a dirty flag; getters look up by key and exact
 * type. Load must name a file before Save can write, and it decodes through PrefsDocument, while
 * SaveFile does the reading and writing. All calls share one state object without locking.
 */
#include "platform/persist/Prefs.h"

#include <utility>

#include "platform/log/Log.h"
#include "platform/persist/PrefsDocument.h"
#include "platform/persist/SaveFile.h"

namespace platform {
namespace {

// `file` is empty until a load names one, and `dirty` means the table needs writing to it.
struct PrefsState {
  PrefTable values;
  std::filesystem::path file;
  bool dirty = false;
};

PrefsState& SharedPrefsState() {
  static PrefsState state;
  return state;
}

// Replaces the whole variant, so the type may change with the value. The store becomes dirty even
// when the new value equals the old one.
void Set(std::string_view key, PrefValue value) {
  PrefsState& state = SharedPrefsState();
  const auto found = state.values.find(key);
  if (found == state.values.end()) {
    state.values.emplace(std::string(key), std::move(value));
  } else {
    found->second = std::move(value);
  }
  state.dirty = true;
}

// The stored value when it has type T; otherwise nullptr, with a warning if the key exists.
template <class T>
const T* Find(std::string_view key) {
  const PrefsState& state = SharedPrefsState();
  const auto found = state.values.find(key);
  if (found == state.values.end()) return nullptr;
  if (const T* value = std::get_if<T>(&found->second)) return value;
  // The T{} value is built only to get the requested type's name for the message.
  Log::Warning("Prefs: '{}' holds {} but was read as {}; returning the default", key,
               PrefsDocument::TypeName(found->second), PrefsDocument::TypeName(PrefValue(T{})));
  return nullptr;
}

}  // namespace

void Prefs::SetInt(std::string_view key, int value) {
  Set(key, value);
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
  const int* value = Find<int>(key);
  return value ? *value : defaultValue;
}

void Prefs::SetFloat(std::string_view key, float value) {
  Set(key, value);
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
  const float* value = Find<float>(key);
  return value ? *value : defaultValue;
}

void Prefs::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
  const std::string* value = Find<std::string>(key);
  // Returns a copy, so the result outlives later changes to the key.
  return value ? *value : std::string(defaultValue);
}

bool Prefs::HasKey(std::string_view key) {
  return SharedPrefsState().values.contains(key);
}

void Prefs::DeleteKey(std::string_view key) {
  PrefsState& state = SharedPrefsState();
  const auto found = state.values.find(key);
  // Deleting an absent key leaves the dirty flag alone, so it causes no write.
  if (found == state.values.end()) return;
  state.values.erase(found);
  state.dirty = true;
}

void Prefs::DeleteAll() {
  PrefsState& state = SharedPrefsState();
  // The check must come before the clear, or it would always see an empty table and the deletion
  // would not be saved.
  if (!state.values.empty()) state.dirty = true;
  state.values.clear();
}

bool Prefs::Save() {
  PrefsState& state = SharedPrefsState();
  if (state.file.empty()) {
    Log::Warning("Prefs: nothing saved, no preference file was opened");
    return false;
  }
  if (!state.dirty) return true;
  // The flag is cleared only after success, so a failed save is tried again by the next call.
  if (!SaveFile::Save(state.file, PrefsDocument::Encode(state.values))) return false;
  state.dirty = false;
  return true;
}

void Prefs::Load(const std::filesystem::path& file) {
  PrefsState& state = SharedPrefsState();
  PrefTable decoded;
  // Decode empties `decoded` before filling it and again on failure, so a rejected document leaves
  // no entries behind.
  const SaveFile::Loaded loaded = SaveFile::Load(file, [&decoded](const nlohmann::json& document) {
    return PrefsDocument::Decode(document, decoded);
  });
  state.values = loaded.document ? std::move(decoded) : PrefTable{};
  // The file is remembered even when no document could be loaded, so a later Save can create it.
  state.file = file;
  // A store rebuilt from the backup or from defaults is written back on the next save, so the
  // main file is good again; the damaged copies are already safe under their own names.
  state.dirty = loaded.source == SaveFile::Source::BACKUP || !loaded.setAside.empty();
  Log::Info("Prefs: {} keys from '{}'", state.values.size(), file.string());
}

void Prefs::Open(const std::filesystem::path& dataDir) {
  Load(dataDir / c_FileName);
}

std::filesystem::path Prefs::FilePath() {
  return SharedPrefsState().file;
}

void Prefs::Reset() {
  SharedPrefsState() = PrefsState{};
}

}  // namespace platform
