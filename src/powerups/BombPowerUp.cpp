/*
 * The first touch starts a fuse routine that outlives the pick-up call: particles, a wait, the
 * blast, then removal. A touch during the wait starts no second fuse and just repeats the freeze.
 */
#include "powerups/BombPowerUp.h"

#include "platform/physics/layers/LayerMaskField.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/Transform.h"
#include "powerups/DestructionUtility.h"
#include "structure/manager/BallManager.h"
#include "structure/nodes/Ball.h"

void BombPowerUp::DescribeFields(platform::FieldList& fields) {
  PowerUpBase::DescribeFields(fields);
  fields.Add("m_ExplosionDelay", m_ExplosionDelay);
  fields.Add("m_ExplosionRadius", m_ExplosionRadius);
  fields.Add("m_ExplosionLayerMask", m_ExplosionLayerMask);
}

void BombPowerUp::OnPickup(Ball& ball) {
  if (!m_Lit) {
    m_Lit = true;
    m_Sequence = StartRoutine(Fuse());
  }
  if (BallManager* balls = BallManager::Instance()) balls->FreezeAllBalls(&ball, c_FreezeDelay, false);
}

platform::Routine BombPowerUp::Fuse() {
  SpawnParticles();
  co_await platform::Wait(m_ExplosionDelay);
  // The blast is centred where the object stands once the wait is over, so Die() must come after
  // it.
  DestructionUtility::Explode(transform().position(), m_ExplosionRadius, m_ExplosionLayerMask);
  Die();
}
