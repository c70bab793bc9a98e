/// @file LevelPieces: collecting the level's records and hashing them.
#include "level/pieces/LevelPieces.h"

#include "level/lifecycle/LevelManager.h"
#include "crowd/goals/Goal.h"
#include "level/chunks/ChunkData.h"
#include "level/data/LevelData.h"
#include "level/generation/ProceduralLevel.h"
#include "level/powerups/PowerUpSpawnHook.h"
#include "level/terrain/Generator2D.h"
#include "platform/render/components/SplineShape.h"
#include "platform/render/components/SplineShapeProfile.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

#include <bit>
#include <cstring>

namespace {

// The start value and multiplier of the 64-bit FNV-1a hash. Changing either changes every hash, so
// none could be compared with earlier ones.
constexpr std::uint64_t c_PieceHashOffset = 14695981039346656037ull;
constexpr std::uint64_t c_PieceHashPrime = 1099511628211ull;

class PieceHasher {
 public:
  void Bytes(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
      // The byte is mixed in before the multiplication, as FNV-1a requires. The product wraps
      // modulo 2^64, which is well defined for an unsigned type.
      m_Hash ^= bytes[i];
      m_Hash *= c_PieceHashPrime;
    }
  }
  // Every number is widened to eight bytes and read in memory order, so hashes compare only
  // between machines of the same byte order.
  void Int(std::int64_t value) { Bytes(&value, sizeof(value)); }
  // Hashes the exact bits without rounding: a difference in the last bit changes the result, and
  // 0.0 and -0.0 count as different.
  void Float(float value) { Int(std::bit_cast<std::uint32_t>(value)); }
  void Text(const std::string& text) {
    // The length goes first so that neighbouring texts cannot run together: "ab" then "c" differs
    // from "a" then "bc".
    Int(static_cast<std::int64_t>(text.size()));
    Bytes(text.data(), text.size());
  }
  void Vec(glm::vec3 v) {
    Float(v.x);
    Float(v.y);
    Float(v.z);
  }
  std::uint64_t Value() const { return m_Hash; }

 private:
  std::uint64_t m_Hash = c_PieceHashOffset;
};

std::string ProfileOf(const platform::SceneObject& object) {
  const platform::SplineShape* shape = object.GetComponentInChildren<platform::SplineShape>(true);
  return shape != nullptr && shape->m_Profile != nullptr ? shape->m_Profile->GetPath() : std::string();
}

// Fills what any scene object has. Size, lethal flag and slots keep their defaults until Collect
// sets them for the pieces that have them.
PieceRecord PoseRecord(const char* kind, const std::string& path, const platform::SceneObject& object) {
  PieceRecord record;
  record.m_Kind = kind;
  record.m_Template = path;
  const platform::Transform& tr = object.transform();
  record.m_Position = tr.position();
  record.m_Rotation = tr.rotationZ();
  record.m_Scale = tr.lossyScale();
  record.m_Profile = ProfileOf(object);
  return record;
}

void AddChunkSlots(ChunkData& chunk, PieceRecord& record) {
  const platform::Transform& tr = chunk.transform();
  for (const PowerUpSpots& slot : chunk.m_PowerUpSpawnPoints) {
    for (const glm::vec2 local : slot.m_Positions) {
      // These spots are local points, so the chunk's rotation and scale apply. For an unrotated
      // chunk at (10, 20) with scale 2, the spot (1, 0) lands at (12, 20).
      record.m_Slots.emplace_back(slot.m_PowerUpType, tr.TransformPoint({local.x, local.y, 0.0f}));
    }
  }
  const glm::vec3 origin = tr.position();
  for (const PowerUpSpots& slot : chunk.m_SpecialPowerUps) {
    for (const glm::vec2 offset : slot.m_Positions) {
      // Special spots are plain offsets from the chunk's position, neither rotated nor scaled: for
      // that same chunk, (1, 0) lands at (11, 20).
      record.m_SpecialSlots.emplace_back(slot.m_PowerUpType, origin + glm::vec3(offset, 0.0f));
    }
  }
}

nlohmann::json SlotsJson(const std::vector<std::pair<EPowerUpType, glm::vec3>>& slots) {
  nlohmann::json out = nlohmann::json::array();
  // z is left out here although Hash mixes it in, so two records can print the same slots and
  // still hash differently.
  for (const auto& [type, at] : slots) out.push_back({{"type", ToString(type)}, {"x", at.x}, {"y", at.y}});
  return out;
}

}  // namespace

nlohmann::json PieceRecord::ToJson() const {
  return {{"kind", m_Kind},
          {"template", m_Template},
          {"position", {m_Position.x, m_Position.y, m_Position.z}},
          {"rotation", m_Rotation},
          {"scale", {m_Scale.x, m_Scale.y, m_Scale.z}},
          {"size", {m_Size.x, m_Size.y}},
          {"lethal", m_Lethal},
          {"profile", m_Profile},
          {"slots", SlotsJson(m_Slots)},
          {"special_slots", SlotsJson(m_SpecialSlots)}};
}

// The order is fixed: the level, its pieces as placed, the goal, then the power-up requests. Hash
// depends on it, so reordering these blocks changes the hash of an unchanged level.
std::vector<PieceRecord> LevelPieces::Collect(const LevelManager& manager) {
  std::vector<PieceRecord> records;
  const platform::SceneObject* levelObject = manager.m_CurrentLevel.Get();
  if (levelObject == nullptr) return records;
  records.push_back(PoseRecord("level", manager.m_CurrentLevelPrefab.m_Path, *levelObject));

  // The manager holds the setup as a plain data asset. With none, or one of another type, the cast
  // gives null and the records simply have no pieces.
  if (const auto* setup = dynamic_cast<const ProceduralLevel*>(manager.m_LevelSetup.get())) {
    for (const PlacedPiece& piece : setup->m_PlacedPieces) {
      platform::SceneObject* object = piece.object.Get();
      // The setup's list may still name a piece whose object is gone; such a piece leaves no
      // record.
      if (object == nullptr) continue;
      PieceRecord record = PoseRecord("piece", piece.templatePath, *object);
      if (ChunkData* chunk = object->GetComponent<ChunkData>()) {
        record.m_Size = chunk->Size();
        AddChunkSlots(*chunk, record);
      }
      // Runs after the chunk block, so on an object with both components the generator's size
      // wins. Its profile replaces the one PoseRecord found only when it is set.
      if (Generator2D* generator = object->GetComponent<Generator2D>()) {
        record.m_Size = generator->GetSize();
        record.m_Lethal = generator->m_IsLethal;
        if (generator->m_SpriteShape != nullptr) record.m_Profile = generator->m_SpriteShape->GetPath();
      }
      records.push_back(std::move(record));
    }
  }
  if (const LevelData* level = levelObject->GetComponent<LevelData>()) {
    if (const Goal* goal = level->GetGoal()) records.push_back(PoseRecord("goal", {}, goal->gameObject()));
  }
  // Requests have no scene object, so rotation, scale and size stay at their defaults and the
  // type's name stands in for a template path. They are read from the hook, not from `manager`.
  for (const PowerUpRequest& request : PowerUpSpawnHook::Requests()) {
    PieceRecord record;
    record.m_Kind = "power-up";
    record.m_Template = ToString(request.m_Type);
    record.m_Position = request.m_Position;
    records.push_back(std::move(record));
  }
  return records;
}

// The order of the fields is part of the result: adding, removing or moving one changes the hash
// of every non-empty list.
std::uint64_t LevelPieces::Hash(const std::vector<PieceRecord>& records) {
  PieceHasher hasher;
  hasher.Int(static_cast<std::int64_t>(records.size()));
  for (const PieceRecord& record : records) {
    hasher.Text(record.m_Kind);
    hasher.Text(record.m_Template);
    hasher.Vec(record.m_Position);
    hasher.Float(record.m_Rotation);
    hasher.Vec(record.m_Scale);
    hasher.Float(record.m_Size.x);
    hasher.Float(record.m_Size.y);
    hasher.Int(record.m_Lethal ? 1 : 0);
    hasher.Text(record.m_Profile);
    for (const auto* slots : {&record.m_Slots, &record.m_SpecialSlots}) {
      // Each list's length comes first, so a slot moved from the ordinary list to the special one
      // changes the hash.
      hasher.Int(static_cast<std::int64_t>(slots->size()));
      for (const auto& [type, at] : *slots) {
        // The enum's number is hashed, not its name, so renumbering EPowerUpType changes the hash
        // of any level with slots.
        hasher.Int(static_cast<std::int64_t>(type));
        hasher.Vec(at);
      }
    }
  }
  return hasher.Value();
}

std::uint64_t LevelPieces::LevelHash(const LevelManager& manager) {
  // 0 marks "no level" and cannot be confused with an empty list: Hash still mixes in the count 0,
  // and multiplying the odd start value by the odd prime never gives 0.
  if (!manager.m_CurrentLevel) return 0;
  return Hash(Collect(manager));
}
