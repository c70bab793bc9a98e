/// @file DataAsset: the base of the read-only records the game loads from `assets/` by path.
#pragma once

#include <string>

namespace platform {

class FieldList;

/// Base of data assets: plain records (configurations, tables, curves) described once in
/// DescribeFields and read from a JSON file under `assets/`. One object per path is shared by
/// every user and lives for the whole run, outliving scenes; whatever state the game keeps in one
/// therefore lasts for the run too. Load them through Resources::Load<T>(path).
class DataAsset {
 public:
  DataAsset() = default;
  virtual ~DataAsset() = default;
  DataAsset(const DataAsset&) = delete;
  DataAsset& operator=(const DataAsset&) = delete;

  /// Names the fields read from the file (same contract as Component::DescribeFields).
  virtual void DescribeFields(FieldList& fields) { (void)fields; }
  /// After the fields were read: check them and derive values. Log content errors here.
  virtual void OnValidate() {}

  /// The last part of the path ("ControlGameConfig").
  const std::string& GetName() const { return m_Name; }
  /// The path it was loaded by ("GameConfigs/ControlGameConfig"); empty when made in code.
  const std::string& GetPath() const { return m_Path; }
  /// The file's "version", for types whose format changes over time; 0 when made in code.
  int GetVersion() const { return m_Version; }

 private:
  friend class Resources;

  std::string m_Name;
  std::string m_Path;
  int m_Version = 0;
};

}  // namespace platform
