/// @file GeneratedChunk: one entry of a generation's record, a placed chunk and the gap above it.
#pragma once

#include "platform/scene/Ref.h"

#include <string>

namespace platform {
class SceneObject;
}
class ChunkData;

/// A piece the generation placed: the chunk copy (empty for a run of procedural platforms) and
/// the margin left above it. The level's checkpoints are moved onto chunk tops through it.
struct GeneratedChunk {
  platform::Ref<ChunkData> chunk;
  float margin = 0.0f;
};

/// An object the generation created under the level (a chunk, a platform, a pre-built level, an
/// exotic level's extra object) and the template it was copied from.
struct PlacedPiece {
  platform::Ref<platform::SceneObject> object;
  std::string templatePath;
};
