/// @file ContactRecords: what one physics step knows about each touching pair (points, normal,
/// impact velocity), kept by value so callbacks may change the world freely.
#pragma once

#include "platform/physics/contacts/Collision2D.h"
#include "platform/physics/contacts/ContactPairs.h"
#include "platform/physics/contacts/ShapeTouch.h"

#include <box2d/box2d.h>
#include <glm/vec2.hpp>

#include <span>
#include <vector>

namespace platform {

enum class ContactPhase { ENTER, STAY, EXIT };

class Collider2D;

/// One touching child-shape pair, with normals from the pair's low collider to its high one.
struct ContactEntry {
  ColliderPair pair;
  Collider2D* low = nullptr;
  Collider2D* high = nullptr;
  bool trigger = false;
  int pointCount = 0;
  ContactPoint2D points[b2_maxManifoldPoints];
  /// The high collider's velocity minus the low one's at the first point (or the centres).
  glm::vec2 relativeVelocity{0.0f};
};

/// A touching Box2D contact as an entry.
ContactEntry EntryOf(const b2Contact& contact);
/// A pair the wrapper found touching (touch.world from fixture a's side).
ContactEntry EntryOf(const b2Fixture& a, const b2Fixture& b, const ShapeTouch& touch);

/// All of one step's touching pairs, merged per collider pair. The colliders are those of
/// the step; a callback may since have taken one out of the world (see Collider2D::joinCount).
struct ContactRecord {
  ColliderPair pair;
  Collider2D* low = nullptr;
  Collider2D* high = nullptr;
  std::uint32_t lowJoin = 0;
  std::uint32_t highJoin = 0;
  bool trigger = false;
  std::uint32_t firstPoint = 0;
  std::uint32_t pointCount = 0;
  glm::vec2 relativeVelocity{0.0f};
};

/// The step's records, sorted by pair.
class ContactRecords {
 public:
  void BeginStep();
  /// A pair began touching inside Box2D's step: its velocity before the solver (first wins).
  void NoteImpact(ColliderPair pair, glm::vec2 highMinusLow);
  void Add(const ContactEntry& entry) {
    m_Keys.push_back({entry.pair, static_cast<std::uint32_t>(m_Entries.size())});
    m_Entries.push_back(entry);
  }
  /// Merges the entries into one record per pair; impacts replace the velocity of pairs that
  /// began touching in the step.
  void Finish();

  const std::vector<ContactRecord>& records() const { return m_Records; }
  const ContactRecord* Find(ColliderPair pair) const;
  std::span<const ContactPoint2D> PointsOf(const ContactRecord& record) const;

 private:
  struct Impact {
    ColliderPair pair;
    std::uint32_t order;
    glm::vec2 velocity;
  };

  /// Sorting keys: entries are large, so their places are sorted instead.
  struct Key {
    ColliderPair pair;
    std::uint32_t order;
  };

  std::vector<ContactEntry> m_Entries;
  std::vector<Key> m_Keys;
  std::vector<Impact> m_Impacts;
  std::vector<ContactRecord> m_Records;
  std::vector<ContactPoint2D> m_Points;
};

}  // namespace platform
