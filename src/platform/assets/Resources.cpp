/*
 * Turns asset paths into JSON files under one root folder and builds shared data assets and scene
 * templates from them. A load looks in the cache first, then checks the path, reads and parses the
 * file, builds the object and caches it under its path. Both kinds of object live in one
 * process-wide state next to the chosen root, so changing the root also empties the caches.
 * Failures come back as null or nullopt and are not cached, so a later load of the same path tries
 * again.
 */
#include "platform/assets/Resources.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <map>

#include "platform/assets/AssetPath.h"
#include "platform/assets/AssetRegistry.h"
#include "platform/log/Log.h"
#include "platform/persist/AtomicFile.h"
#include "platform/persist/JsonFile.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TemplateJson.h"

namespace platform {
namespace {

// The caches are keyed by asset path without root or extension. std::less<> lets them be searched
// with a string_view without building a string first.
struct ResourcesState {
  std::optional<std::filesystem::path> root;
  std::map<std::string, std::shared_ptr<DataAsset>, std::less<>> assets;
  std::map<std::string, std::shared_ptr<SceneObject>, std::less<>> templates;
};

// Never destroyed: cached templates are scene objects, and freeing them after the handle table
// has gone at exit would touch freed memory.
ResourcesState& SharedResourcesState() {
  static ResourcesState* state = new ResourcesState();
  return *state;
}

// Prefers the registered name, since that is what asset files use; an unregistered type gets its
// demangled C++ name, or the raw one if demangling fails.
std::string TypeLabel(const std::type_info& type) {
  std::string name = AssetRegistry::NameOf(type);
  if (!name.empty()) return name;
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

// "GameConfigs/Control" gives "Control"; a path without a slash is returned whole.
std::string LastPart(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::optional<nlohmann::json> ReadDocument(std::string_view path,
                                           const std::filesystem::path& file) {
  std::error_code error;
  // With the error_code overload, a file system error counts as a missing file instead of
  // throwing.
  if (!std::filesystem::is_regular_file(file, error)) {
    Log::Error("no asset '{}': '{}' does not exist", AssetPath::ForLog(path), file.string());
    return std::nullopt;
  }
  const std::optional<std::string> text = AtomicFile::Read(file);
  if (!text) return std::nullopt;
  return JsonFile::Parse(*text, file.string());
}

// The asset the file's header asks for, not yet filled in.
std::shared_ptr<DataAsset> CreateFromHeader(const nlohmann::json& document,
                                            const std::filesystem::path& file) {
  if (!document.is_object()) {
    Log::Error("{}: a data asset file needs a JSON object at the top", file.string());
    return nullptr;
  }
  const auto type = document.find("type");
  if (type == document.end() || !type->is_string()) {
    Log::Error("{}: field 'type' is missing or not text; it names the data asset type",
               file.string());
    return nullptr;
  }
  const std::string& typeName = type->get_ref<const std::string&>();
  std::shared_ptr<DataAsset> asset = AssetRegistry::Create(typeName);
  if (asset == nullptr) {
    Log::Error("{}: field 'type' names '{}', which is not a registered data asset type (known: {})",
               file.string(), typeName, fmt::join(AssetRegistry::Names(), ", "));
  }
  return asset;
}

// A missing or non-integer version only warns and does not stop the load; 2.0 is a floating-point
// number in JSON terms and so reads as 0.
int ReadVersion(const nlohmann::json& document, const std::filesystem::path& file) {
  const auto version = document.find("version");
  if (version != document.end() && version->is_number_integer()) {
    return version->get<int>();
  }
  Log::Warning("{}: field 'version' needs a whole number; read as version 0", file.string());
  return 0;
}

void ReadFields(DataAsset& asset, const nlohmann::json& document,
                const std::filesystem::path& file) {
  // Works on a copy because the header keys have to go: "type" and "version" describe the file and
  // are not fields of the asset.
  nlohmann::json fields = document;
  fields.erase("type");
  fields.erase("version");
  const std::string where = file.string();
  FieldContext context;
  context.where = where;
  FieldList::FromJson(asset, fields, context);
}

}  // namespace

// Cache keys do not include the root, so entries loaded from the old folder would otherwise keep
// answering for the new one.
void Resources::SetRoot(const std::filesystem::path& root) {
  Clear();
  SharedResourcesState().root = root;
}

// An explicitly set root wins, then a non-empty LINKSPIRE_ASSETS, then "assets" relative to the
// working directory. It is worked out again on each call.
std::filesystem::path Resources::Root() {
  if (SharedResourcesState().root) return *SharedResourcesState().root;
  const char* fromEnvironment = std::getenv("LINKSPIRE_ASSETS");
  if (fromEnvironment != nullptr && *fromEnvironment != '\0') return fromEnvironment;
  return "assets";
}

// Leaves any existing choice alone. When the fallback is taken it goes through SetRoot, so
// whatever was cached before is dropped.
void Resources::FallBackTo(const std::filesystem::path& fallback) {
  std::error_code error;
  if (SharedResourcesState().root || std::getenv("LINKSPIRE_ASSETS") != nullptr ||
      std::filesystem::is_directory("assets", error)) {
    return;
  }
  SetRoot(fallback);
}

std::optional<std::filesystem::path> Resources::FileFor(std::string_view path) {
  const std::string problem = AssetPath::Problem(path);
  if (!problem.empty()) {
    Log::Error("asset path '{}' rejected: it {}", AssetPath::ForLog(path), problem);
    return std::nullopt;
  }
  // With the root "assets", "GameConfigs/Control" becomes "assets/GameConfigs/Control.json". The
  // path is checked before it is joined to the root.
  return Root() / (std::string(path) + ".json");
}

std::optional<nlohmann::json> Resources::ReadJson(std::string_view path) {
  const std::optional<std::filesystem::path> file = FileFor(path);
  if (!file) return std::nullopt;
  return ReadDocument(path, *file);
}

std::shared_ptr<DataAsset> Resources::LoadAsset(std::string_view path) {
  ResourcesState& state = SharedResourcesState();
  // A hit needs no path check, because only paths that passed FileFor are ever stored.
  if (const auto cached = state.assets.find(path); cached != state.assets.end()) {
    return cached->second;
  }
  const std::optional<std::filesystem::path> file = FileFor(path);
  if (!file) return nullptr;
  const std::optional<nlohmann::json> document = ReadDocument(path, *file);
  if (!document) return nullptr;
  std::shared_ptr<DataAsset> asset = CreateFromHeader(*document, *file);
  if (asset == nullptr) return nullptr;
  asset->m_Path = std::string(path);
  asset->m_Name = LastPart(path);
  asset->m_Version = ReadVersion(*document, *file);
  // Cached before its fields are read, so assets that name each other resolve to the same
  // objects instead of loading forever.
  state.assets.emplace(std::string(path), asset);
  // Reading fields can load further assets through this same function. If A names B and B names A,
  // B receives the pointer to A and runs its OnValidate while A is still being filled, so
  // OnValidate must not rely on the contents of an asset that refers back.
  ReadFields(*asset, *document, *file);
  asset->OnValidate();
  return asset;
}

std::shared_ptr<SceneObject> Resources::LoadTemplate(std::string_view path) {
  ResourcesState& state = SharedResourcesState();
  if (const auto cached = state.templates.find(path); cached != state.templates.end()) {
    return cached->second;
  }
  const std::optional<std::filesystem::path> file = FileFor(path);
  if (!file) return nullptr;
  std::optional<nlohmann::json> document = ReadDocument(path, *file);
  if (!document) return nullptr;
  if (document->is_object()) {
    // Called only for its warning about a bad version; templates do not keep the number.
    ReadVersion(*document, *file);
    // The version belongs to the file, not to the root object it shares the braces with.
    document->erase("version");
  }
  std::shared_ptr<SceneObject> root = TemplateJson::FromJson(*document, file->string());
  // Unlike an asset, a template enters the cache only once it is completely built. Every caller
  // then gets the same root object.
  if (root != nullptr) state.templates.emplace(std::string(path), root);
  return root;
}

// Drops only the caches' own references: objects still held elsewhere stay alive, but the next
// load of their path makes a new one. The root is kept.
void Resources::Clear() {
  SharedResourcesState().assets.clear();
  SharedResourcesState().templates.clear();
}

void Resources::ReportWrongType(std::string_view path, const DataAsset& asset,
                                const std::type_info& wanted) {
  // DataAsset has virtual functions, so typeid on the reference gives the type the object was
  // created as, not the base.
  Log::Error("asset '{}' is a {}, not a {}", AssetPath::ForLog(path), TypeLabel(typeid(asset)),
             TypeLabel(wanted));
}

}  // namespace platform
