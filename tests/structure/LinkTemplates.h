/// @file Link templates of each kind built in code for the link tests.
#pragma once

#include "platform/render/components/LineRenderer.h"
#include "platform/render/components/MeshRenderer.h"
#include "platform/render/components/ParticleEmitter.h"
#include "platform/scene/SceneObject.h"
#include "structure/links/FixedJointLink.h"
#include "structure/links/RopeLink.h"
#include "structure/links/SpringJointLink.h"

#include <memory>
#include <string>

namespace structuretest {

/// A template root holding a link of type T with a line of `width` and a flame effect.
template <class T>
std::shared_ptr<platform::SceneObject> LinkTemplate(T*& link, float width = 0.1f) {
  // Returns the root and hands the link back through `link`, so the caller can go on to set the
  // fields of its own kind. The raw pointer refers to a component of the root, so use it only
  // while the returned pointer is held.
  auto root = platform::SceneObject::CreateTemplate("Link");
  link = root->AddComponent<T>();
  // The line, the glow and the fire each get a child object of their own, which gives the link two
  // separate line renderers to refer to.
  auto* line = root->CreateChild("Line")->AddComponent<platform::LineRenderer>();
  line->m_Width = width;
  link->m_LineRenderer = line;
  link->m_LightingLineRenderer = root->CreateChild("Glow")->AddComponent<platform::LineRenderer>();
  link->m_FireParticles = root->CreateChild("Fire")->AddComponent<platform::ParticleEmitter>();
  link->m_FrozenMat = std::make_shared<platform::Material>();
  link->m_FrozenMat->SetTexture("u_Texture", "link-frozen");
  return root;
}

// The defaults leave both forces at 0 with a delay of 0.1, so a test names just the values it is
// about, as in `{.breakForce = 5.0f}`.
struct RigidSetup {
  float breakForce = 0.0f;
  float breakDelay = 0.1f;
  float hitBreak = 0.0f;
};

// The type of the local pointer picks the template argument of LinkTemplate, so it must be
// declared as the concrete link type before the call.
inline std::shared_ptr<platform::SceneObject> RigidLink(const RigidSetup& setup = {}) {
  FixedJointLink* link = nullptr;
  auto root = LinkTemplate(link);
  link->m_JointBreakForce = setup.breakForce;
  link->m_BreakDelay = setup.breakDelay;
  link->m_HitBreakForce = setup.hitBreak;
  return root;
}

// Stretch and squish have separate limits because a spring link can be pulled or pressed; both
// start at 0.
struct SpringSetup {
  float stretch = 0.0f;
  float squish = 0.0f;
  float breakDelay = 0.1f;
  float frequency = 4.0f;
  float damping = 0.7f;
  bool mesh = false;
};

inline std::shared_ptr<platform::SceneObject> SpringLink(const SpringSetup& setup = {}) {
  SpringJointLink* link = nullptr;
  auto root = LinkTemplate(link);
  link->m_StretchBreakForce = setup.stretch;
  link->m_SquishBreakForce = setup.squish;
  link->m_BreakDelay = setup.breakDelay;
  link->m_Freq = setup.frequency;
  link->m_Damp = setup.damping;
  // The mesh transform, its renderer and its frozen material are filled in together or not at all,
  // so a link never has a mesh with one of them unset.
  if (setup.mesh) {
    platform::SceneObject* mesh = root->CreateChild("Mesh");
    link->m_3DMesh = &mesh->transform();
    link->m_3DMeshRenderer = mesh->AddComponent<platform::MeshRenderer>();
    link->m_3DFrozenMat = std::make_shared<platform::Material>();
  }
  return root;
}

struct RopeSetup {
  float segment = 0.2f;
  float breakForce = 0.0f;
};

inline std::shared_ptr<platform::SceneObject> RopeLinkTemplate(const RopeSetup& setup = {}) {
  RopeLink* link = nullptr;
  // The segment size goes in as the line's width, replacing the default of 0.1, because a rope
  // takes the size of its segments from the width of its line. With 0.2, a free span of 2.3 needs
  // 12 segments.
  auto root = LinkTemplate(link, setup.segment);
  link->m_JointsParams.m_Mass = 0.05f;
  link->m_JointsParams.m_Frequency = 0.0f;  // rigid rods between segments
  link->m_JointsParams.m_BreakForce = setup.breakForce;
  return root;
}

}  // namespace structuretest
