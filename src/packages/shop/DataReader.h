/// @file DataReader: the shop's save files: lists of JSON records in the data folder.
#pragma once

#include "platform/persist/SaveFile.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korvan::Shop {

/// Reads and writes one list of records per file, `{"<listName>":[{...},{...}]}`, in the data
/// folder as `<fileName>.json`. Writes are atomic and keep the previous file as `.bak`
/// (platform::SaveFile), and respect a data folder this run may not write. Reading parses real
/// JSON: any whitespace, extra fields and element order are accepted; a damaged file is set
/// aside and its backup used, and records that are still whole in a torn file are recovered.
class DataReader {
 public:
  /// What a file gave.
  struct ReadList {
    /// The list's elements (not checked further: that is the record's job).
    std::vector<nlohmann::json> elements;
    /// Where they came from (NONE also when records were recovered from a damaged copy).
    platform::SaveFile::Source source = platform::SaveFile::Source::NONE;
  };

  /// A damaged copy is searched for whole records at no more than this many cut points, each a
  /// full parse of the text before it, so recovering a torn file stays cheap.
  static constexpr int c_RecoveryAttempts = 64;

  /// `<data folder>/<fileName>.json`; ".json" is not added twice.
  static std::filesystem::path FilePath(std::string_view fileName);
  /// The whole text, or nullopt when the file is missing (quietly) or unreadable (logged).
  static std::optional<std::string> ReadFile(std::string_view fileName);
  /// Replaces the file with `content` (see the class comment); false, logged, on failure.
  static bool WriteFile(std::string_view content, std::string_view fileName);

  /// The file's text for `list`: `{"<listName>":[` + the elements, each pretty-printed with four
  /// spaces, joined by "," + `]}`, with nothing outside the elements.
  static std::string ToJson(const std::vector<nlohmann::ordered_json>& list,
                            std::string_view listName);
  /// The elements of `{"<listName>": [...]}` in `text`; nullopt when the text is not JSON of
  /// that shape. `problem` (when given) says why.
  static std::optional<std::vector<nlohmann::json>> FromJson(std::string_view text,
                                                             std::string_view listName,
                                                             std::string* problem = nullptr);

  static bool WriteJsonListToFile(const std::vector<nlohmann::ordered_json>& list,
                                  std::string_view listName, std::string_view fileName);
  /// Reads the list (see the class comment). A missing file is an empty list, quietly.
  static ReadList ReadJsonListFromFile(std::string_view fileName, std::string_view listName);

  /// The whole records at the start of a torn `text`: the longest prefix ending after a
  /// record that reads as a complete list once closed. Empty when there is none.
  static std::vector<nlohmann::json> RecoverRecords(std::string_view text,
                                                    std::string_view listName);
};

}  // namespace Korvan::Shop
