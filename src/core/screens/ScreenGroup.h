/// @file ScreenGroup: a screen's opacity and touch flags, kept until canvas groups draw them.
#pragma once

#include "core/screens/FadeGroup.h"
#include "platform/scene/Component.h"

/// Holds a screen's opacity, interactable and blocks-touches state on the screen's object.
class ScreenGroup : public platform::Component, public FadeGroup {
 public:
  void DescribeFields(platform::FieldList& fields) override;

  float GetAlpha() const override { return m_Alpha; }
  void SetAlpha(float alpha) override { m_Alpha = alpha; }
  bool IsInteractable() const override { return m_Interactable; }
  void SetInteractable(bool interactable) override { m_Interactable = interactable; }
  bool BlocksRaycasts() const override { return m_BlocksRaycasts; }
  void SetBlocksRaycasts(bool blocks) override { m_BlocksRaycasts = blocks; }

  float m_Alpha = 1.0f;
  bool m_Interactable = true;
  bool m_BlocksRaycasts = true;
};
