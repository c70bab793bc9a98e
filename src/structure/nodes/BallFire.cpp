/// @file Ball: fire, which jumps along links and burns unfrozen nodes away.
#include "structure/nodes/Ball.h"

#include "platform/render/components/ParticleEmitter.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/RoutineWait.h"
#include "structure/effects/Effects.h"
#include "structure/links/Link.h"
#include "structure/manager/BallManager.h"

void Ball::SetOnFire(float fireDuration, int spreadCount) {
  if (m_IsOnFire) return;
  m_IsOnFire = true;
  StructureEffects::StartFlames(m_FireParticles.Get());
  m_FireRoutine = StartRoutine(Burn(fireDuration, spreadCount));
}

// A whole burn lasts `duration`: the links catch at a quarter, the fire jumps at a half, and the
// node burns away (unless frozen) at the end.
platform::Routine Ball::Burn(float duration, int spreadCount) {
  co_await platform::Wait(0.25f * duration);
  SetLinksOnFire();

  co_await platform::Wait(0.25f * duration);
  if (spreadCount > 0) {
    --spreadCount;
    for (std::size_t i = m_Links.size(); i-- > 0;) {
      const Link* link = m_Links[i].Get();
      if (link == nullptr) {
        m_Links.erase(m_Links.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
      const Ball* first = link->FirstBall();
      Ball* second = link->SecondBall();
      if ((first == nullptr || first == this) && second != nullptr && !second->m_IsOnFire) {
        second->SetOnFire(duration, spreadCount);
      }
    }
  }

  co_await platform::Wait(0.5f * duration);
  if (IsFrozen()) {
    // Frozen nodes do not burn; m_IsOnFire stays set, so it never catches fire again.
    SetLinksOnFire();
    StructureEffects::StopFlames(m_FireParticles.Get());
    co_return;
  }
  BurnAway();
}

void Ball::SetLinksOnFire() {
  for (std::size_t i = m_Links.size(); i-- > 0;) {
    if (Link* link = m_Links[i].Get()) link->SetOnFire();
  }
}

void Ball::BurnAway() {
  for (std::size_t i = m_Links.size(); i-- > 0;) {
    if (Link* link = m_Links[i].Get()) link->DestroyLinkAndPrimary();
    m_Links.erase(m_Links.begin() + static_cast<std::ptrdiff_t>(i));
  }
  StructureEffects::Spawn(m_SmokeParticlesPrefab, transform().position(), transform().rotation());
  m_OnBurnt.Invoke(*this);
  // The manager empties the slot; a node it does not hold (or with no manager) goes alone.
  BallManager* manager = BallManager::Instance();
  if (manager != nullptr && m_Index >= 0 && m_Index < manager->BallsCount() &&
      manager->GetBall(m_Index) == this) {
    manager->CancelBall(m_Index, false);
  } else {
    ClearAccessories();
    platform::Destroy(gameObject());
  }
}
