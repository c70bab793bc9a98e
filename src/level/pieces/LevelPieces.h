/// @file LevelPieces: the record of what a built level holds, and its hash.
#pragma once

#include "level/powerups/EPowerUpType.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class LevelManager;

/// One thing a level was built with: the level's own copy, a generated piece, its goal, or a
/// power-up it asked for. Everything here comes from the content and the draws, nothing from
/// where objects lie in memory, so two builds of one level give equal records in any process.
struct PieceRecord {
  /// "level", "piece", "goal" or "power-up".
  std::string m_Kind;
  /// The template it was copied from (the power-up's kind for a power-up).
  std::string m_Template;
  glm::vec3 m_Position{0.0f};
  /// Degrees about z.
  float m_Rotation = 0.0f;
  glm::vec3 m_Scale{1.0f};
  /// A chunk's Size, a generator's GetSize; 0 for the rest.
  glm::vec2 m_Size{0.0f};
  bool m_Lethal = false;
  /// The look of its first terrain piece, by path; empty for none.
  std::string m_Profile;
  /// Its ordinary power-up slots' places in the world, then its special slots' places, each
  /// tagged with the slot's kind.
  std::vector<std::pair<EPowerUpType, glm::vec3>> m_Slots;
  std::vector<std::pair<EPowerUpType, glm::vec3>> m_SpecialSlots;

  nlohmann::json ToJson() const;
};

/// Reads the records of the level the manager holds and hashes them.
class LevelPieces {
 public:
  /// The level copy (its template, pose and look), every piece its setup placed, in order, the
  /// goal, and the power-ups asked for since the generation began. Empty without a level.
  static std::vector<PieceRecord> Collect(const LevelManager& manager);
  /// FNV-1a over every field of every record, floats bit for bit.
  static std::uint64_t Hash(const std::vector<PieceRecord>& records);
  /// Hash(Collect(manager)), or 0 without a level.
  static std::uint64_t LevelHash(const LevelManager& manager);
};
