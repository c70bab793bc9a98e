/// @file HorizontalLevel: chunks along x, and the camera told to follow sideways.
#include "level/generation/HorizontalLevel.h"

#include "level/lifecycle/LevelManager.h"
#include "core/singletons/InterfaceRef.h"
#include "level/chunks/ChunkData.h"
#include "level/generation/LevelCamera.h"
#include "level/zoning/ZoningManager.h"
#include "level/zoning/ZoningSet.h"
#include "platform/scene/FieldList.h"


// Lays chunks along x by reading the running height as a distance. That distance becomes a chunk's
// left edge, and the chunk's width goes back through sectionProgress.
void HorizontalLevel::DescribeFields(platform::FieldList& fields) {
  ExoticLevel::DescribeFields(fields);
  fields.Add("m_CameraOffset", m_CameraOffset);
}

void HorizontalLevel::Initialize() {
  ExoticLevel::Initialize();
  if (LevelCamera* camera = FindInterface<LevelCamera>().Get()) camera->FollowSideways(m_CameraOffset);
}

void HorizontalLevel::OnChunkGenerated(int& sectionProgress, int currentChunkHeight) {
  ChunkData* chunk = m_CurrentChunkInstance.Get();
  if (chunk == nullptr) return;
  const ZoningManager* zoning = m_Zoning.Get();
  // Without a zoning manager or a current set, the chunk keeps the look it was authored with.
  if (zoning != nullptr && zoning->m_CurrentSet != nullptr) {
    chunk->SetSpriteShapes(zoning->m_CurrentSet->m_ManualSpriteshape);
  }
  chunk->SetLeft({static_cast<float>(currentChunkHeight), 0.0f, 0.0f});
  sectionProgress = RoundUpUnits(chunk->Size().x);
}

// Touching the end counts: at height 40 a chunk 10 wide reaches a top of 50. Without a level
// manager no chunk is said to reach it.
bool HorizontalLevel::CheckChunkGoalSize(ChunkData& chunk, int height) const {
  const LevelManager* manager = m_Manager.Get();
  if (manager == nullptr) return false;
  return static_cast<float>(height) + chunk.Size().x >= static_cast<float>(manager->m_CurrentLevelTop());
}
