/// @file HeightRecordFeedback: the flash shown when the tower beats the level's height record.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class SpriteRenderer;
}
class WorldLabel;

/// Made under the level for each new record: its zone covers the heights from the old record
/// to the new one, across the view, and flashes; its label reads "+{gain}m!", punches and fades.
/// Once the flash is over the copy removes itself. Made without animation (at load) it only
/// marks the zone, invisibly.
class HeightRecordFeedback : public platform::Component {
 public:
  void DescribeFields(platform::FieldList& fields) override;
  void Update() override;

  /// The zone from world height `startHeight` to `endHeight`; with `animate`, the flash and the
  /// gain label (the gain rounded to whole units, halves to even).
  void Init(float startHeight, float endHeight, bool animate);

  bool Animating() const { return m_Animating; }

  // --- Authored --------------------------------------------------------------------------------
  platform::Ref<platform::SpriteRenderer> m_ZoneImage;
  platform::Ref<WorldLabel> m_HeightText;
  /// Unscaled seconds of the flash.
  float m_BackgroundFlashDuration = 0.6f;
  /// Opacity at the height of the flash.
  float m_FlashAlpha = 0.35f;
  /// World width of the zone.
  float m_Width = 30.0f;

 private:
  float m_Elapsed = 0.0f;
  bool m_Animating = false;
};
