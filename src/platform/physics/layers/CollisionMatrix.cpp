/// @file The layer collision matrix and its JSON form.
#include "platform/physics/layers/CollisionMatrix.h"

#include "platform/log/Log.h"

#include <nlohmann/json.hpp>

#include <string>

namespace platform {

// Keeps one 32-bit row per layer, where bit b of row a is set when layers a and b collide. All
// bits start set, so only exceptions need to be recorded. SetCollides writes both rows of a pair,
// which lets Collides and CollisionMask read a single row. FromJson starts from the full matrix
// and clears the listed pairs, and ToJson turns cleared pairs back into names.
CollisionMatrix::CollisionMatrix() {
  m_Rows.fill(0xFFFFFFFFu);
}

bool CollisionMatrix::Collides(int layerA, int layerB) const {
  // Must come first: a bad index would read outside m_Rows or shift by an invalid amount.
  if (!LayerMask::IsValidLayer(layerA) || !LayerMask::IsValidLayer(layerB)) return false;
  return (m_Rows[layerA] & (1u << layerB)) != 0;
}

void CollisionMatrix::SetCollides(int layerA, int layerB, bool collide) {
  if (!LayerMask::IsValidLayer(layerA) || !LayerMask::IsValidLayer(layerB)) {
    Log::Error("collision matrix: layers {} and {} must both be 0..31; ignored", layerA, layerB);
    return;
  }
  if (collide) {
    m_Rows[layerA] |= 1u << layerB;
    m_Rows[layerB] |= 1u << layerA;
  } else {
    // For layers 3 and 5 this clears bit 5 of row 3, and the next line clears bit 3 of row 5. For
    // a layer paired with itself both lines touch the same bit.
    m_Rows[layerA] &= ~(1u << layerB);
    m_Rows[layerB] &= ~(1u << layerA);
  }
}

LayerMask CollisionMatrix::CollisionMask(int layer) const {
  return LayerMask::IsValidLayer(layer) ? LayerMask(m_Rows[layer]) : LayerMask::Nothing();
}

namespace {

/// Layer index of one name in an ignore pair, or -1 (logged).
int LayerOfEntry(const nlohmann::json& name, std::string_view context, std::size_t index,
                 const CollisionMatrix::LayerLookup& lookup) {
  if (!name.is_string()) {
    Log::Error("{}: ignore[{}] must hold two layer names; entry skipped", context, index);
    return -1;
  }
  const std::string text = name.get<std::string>();
  const int layer = lookup ? lookup(text) : LayerMask::NameToLayer(text);
  // An index above 31 from a custom lookup passes here and is refused later by SetCollides.
  if (layer < 0) {
    Log::Error("{}: ignore[{}] names unknown layer '{}'; entry skipped", context, index, text);
  }
  return layer;
}

}  // namespace

CollisionMatrix CollisionMatrix::FromJson(const nlohmann::json& json, std::string_view context,
                                          const LayerLookup& lookup) {
  CollisionMatrix matrix;
  if (!json.is_object()) {
    Log::Error("{}: collision matrix must be an object; every layer collides", context);
    return matrix;
  }
  const auto ignore = json.find("ignore");
  // A missing list is valid and is not logged: every layer collides.
  if (ignore == json.end()) return matrix;
  if (!ignore->is_array()) {
    Log::Error("{}: 'ignore' must be a list of layer-name pairs; every layer collides", context);
    return matrix;
  }
  for (std::size_t i = 0; i < ignore->size(); ++i) {
    const nlohmann::json& pair = (*ignore)[i];
    if (!pair.is_array() || pair.size() != 2) {
      Log::Error("{}: ignore[{}] must hold two layer names; entry skipped", context, i);
      continue;
    }
    const int a = LayerOfEntry(pair[0], context, i, lookup);
    // The second name is looked up only when the first is known, so a pair with two bad names logs
    // one error.
    const int b = a < 0 ? -1 : LayerOfEntry(pair[1], context, i, lookup);
    if (a >= 0 && b >= 0) matrix.SetCollides(a, b, false);
  }
  return matrix;
}

nlohmann::json CollisionMatrix::ToJson() const {
  nlohmann::json ignore = nlohmann::json::array();
  for (int a = 0; a < LayerMask::c_LayerCount; ++a) {
    // Starting at a writes each symmetric pair once and still covers a layer that ignores itself.
    for (int b = a; b < LayerMask::c_LayerCount; ++b) {
      if (Collides(a, b)) continue;
      const std::string& nameA = LayerMask::LayerToName(a);
      const std::string& nameB = LayerMask::LayerToName(b);
      // The JSON form holds only names, so a pair left out here reads back as colliding.
      if (nameA.empty() || nameB.empty()) {
        Log::Warning("collision matrix: layers {} and {} are unnamed; their pair is not saved", a,
                     b);
        continue;
      }
      ignore.push_back({nameA, nameB});
    }
  }
  // The nested braces make an object with the one key "ignore", not an array.
  return {{"ignore", ignore}};
}

}  // namespace platform
