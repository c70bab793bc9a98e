/// @file DataReader: list files through the engine's atomic writer and damage-aware loader.
#include "packages/shop/DataReader.h"

#include "platform/log/Log.h"
#include "platform/persist/AtomicFile.h"
#include "platform/persist/DataPaths.h"

#include <fmt/format.h>

#include <system_error>

namespace Korvan::Shop {
namespace {

std::string ListProblem(const nlohmann::json& document, std::string_view listName) {
  if (!document.is_object()) return fmt::format("it is {}, not a record", document.type_name());
  const auto list = document.find(listName);
  if (list == document.end()) return fmt::format("it holds no '{}' list", listName);
  if (!list->is_array()) {
    return fmt::format("its '{}' is {}, not a list", listName, list->type_name());
  }
  return {};
}

bool FileExists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

}  // namespace

std::filesystem::path DataReader::FilePath(std::string_view fileName) {
  std::string name(fileName);
  if (!name.ends_with(".json")) name += ".json";
  return platform::DataPaths::File(name);
}

std::optional<std::string> DataReader::ReadFile(std::string_view fileName) {
  return platform::AtomicFile::Read(FilePath(fileName));
}

bool DataReader::WriteFile(std::string_view content, std::string_view fileName) {
  return platform::AtomicFile::Write(FilePath(fileName), content, true);
}

std::string DataReader::ToJson(const std::vector<nlohmann::ordered_json>& list,
                               std::string_view listName) {
  std::string text = nlohmann::json(std::string(listName)).dump();
  text.insert(0, "{");
  text += ":[";
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i > 0) text += ',';
    // Names the player typed may not be valid UTF-8; they are written replaced, not refused.
    text += list[i].dump(4, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  text += "]}";
  return text;
}

std::optional<std::vector<nlohmann::json>> DataReader::FromJson(std::string_view text,
                                                                std::string_view listName,
                                                                std::string* problem) {
  nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
  if (document.is_discarded()) {
    if (problem != nullptr) *problem = "it is not JSON";
    return std::nullopt;
  }
  const std::string shape = ListProblem(document, listName);
  if (!shape.empty()) {
    if (problem != nullptr) *problem = shape;
    return std::nullopt;
  }
  nlohmann::json& list = document[std::string(listName)];
  std::vector<nlohmann::json> elements;
  elements.reserve(list.size());
  for (nlohmann::json& element : list) elements.push_back(std::move(element));
  return elements;
}

bool DataReader::WriteJsonListToFile(const std::vector<nlohmann::ordered_json>& list,
                                     std::string_view listName, std::string_view fileName) {
  return WriteFile(ToJson(list, listName), fileName);
}

DataReader::ReadList DataReader::ReadJsonListFromFile(std::string_view fileName,
                                                      std::string_view listName) {
  const std::filesystem::path path = FilePath(fileName);
  const std::string name(listName);
  platform::SaveFile::Loaded loaded =
      platform::SaveFile::Load(path, [&name](const nlohmann::json& document) {
        return ListProblem(document, name);
      });
  ReadList read;
  read.source = loaded.source;
  if (loaded.document) {
    nlohmann::json& list = (*loaded.document)[name];
    read.elements.reserve(list.size());
    for (nlohmann::json& element : list) read.elements.push_back(std::move(element));
    return read;
  }

  // Neither the file nor its backup reads whole. A torn file still holds the records written
  // before the tear: look in the damaged copies (where they were set aside, or in place when
  // this run may not move them), newest first.
  std::vector<std::filesystem::path> copies = loaded.setAside;
  if (copies.empty()) {
    for (const std::filesystem::path& candidate : {path, platform::AtomicFile::BackupPath(path)}) {
      if (FileExists(candidate)) copies.push_back(candidate);
    }
  }
  for (const std::filesystem::path& copy : copies) {
    const std::optional<std::string> text = platform::AtomicFile::Read(copy);
    if (!text) continue;
    std::vector<nlohmann::json> records = RecoverRecords(*text, listName);
    if (records.empty()) continue;
    platform::Log::Warning("Recovered {} whole records of '{}' from its damaged copy '{}'",
                           records.size(), path.filename().string(), copy.string());
    read.elements = std::move(records);
    break;
  }
  return read;
}

std::vector<nlohmann::json> DataReader::RecoverRecords(std::string_view text,
                                                       std::string_view listName) {
  // Cut after each '}' from the end backwards and close the list there; the first cut that
  // reads is the last whole record. A '}' inside a text value only makes a cut that fails.
  int attempts = 0;
  for (std::size_t end = text.rfind('}'); end != std::string_view::npos && attempts < c_RecoveryAttempts;
       end = end == 0 ? std::string_view::npos : text.rfind('}', end - 1), ++attempts) {
    std::string candidate(text.substr(0, end + 1));
    candidate += "]}";
    std::optional<std::vector<nlohmann::json>> records = FromJson(candidate, listName);
    if (records && !records->empty()) return std::move(*records);
  }
  return {};
}

}  // namespace Korvan::Shop
