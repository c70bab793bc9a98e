/// @file The list of screen passes that objects carry.
#include "platform/render/components/ScreenPass.h"

#include "platform/assets/AssetField.h"
#include "platform/render/components/Camera.h"
#include "platform/render/components/RenderFields.h"
#include "platform/scene/ComponentRegistry.h"

#include <algorithm>

namespace platform {

// Keeps the enabled screen passes in the order they were switched on, without duplicates, and
// hands the render stage a sorted copy.
REGISTER_COMPONENT(ScreenPass);

void ScreenPass::OnEnable() {
  if (std::find(s_Active.begin(), s_Active.end(), this) == s_Active.end()) s_Active.push_back(this);
}

void ScreenPass::OnDisable() {
  std::erase(s_Active, this);
}

void ScreenPass::DescribeFields(FieldList& fields) {
  fields.Add("m_Material", m_Material);
  fields.Add("m_MaskCamera", m_MaskCamera);
  fields.Add("m_Blend", m_Blend);
  fields.Add("m_Order", m_Order);
}

// Sorting happens at each call, so a changed m_Order counts from the next frame. Passes with
// orders 1, 0, 1 and ids 5, 9, 2 come out as ids 9, 2, 5.
std::vector<ScreenPass*> ScreenPass::Active() {
  std::vector<ScreenPass*> passes = s_Active;
  std::stable_sort(passes.begin(), passes.end(), [](const ScreenPass* a, const ScreenPass* b) {
    return a->m_Order != b->m_Order ? a->m_Order < b->m_Order : a->Id() < b->Id();
  });
  return passes;
}

}  // namespace platform
