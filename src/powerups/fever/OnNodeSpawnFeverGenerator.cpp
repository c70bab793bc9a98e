/*
 * Turns node placements into fever energy. InitEvents listens for validated nodes, and each one
 * the player placed adds m_EnergyGeneratedPerNode to the controller; the amount is read at that
 * moment, so a later change to the field counts from the next node.
 */
#include "powerups/fever/OnNodeSpawnFeverGenerator.h"

#include "platform/scene/FieldList.h"
#include "powerups/fever/FeverController.h"
#include "structure/manager/BallManager.h"
#include "structure/nodes/Ball.h"

void OnNodeSpawnFeverGenerator::DescribeFields(platform::FieldList& fields) {
  fields.Add("m_EnergyGeneratedPerNode", m_EnergyGeneratedPerNode);
}

void OnNodeSpawnFeverGenerator::InitEvents(FeverController& fever) {
  AFeverGenerator::InitEvents(fever);
  // Assigning drops the subscription of an earlier scene's controller.
  m_ValidatedToken = BallManager::OnBallValidated().Subscribe([this](Ball&, bool playerPlaced) {
    if (!playerPlaced) return;
    // The controller is looked up at each signal, so one that is gone is skipped.
    if (FeverController* controller = m_FeverController.Get()) controller->AddEnergy(m_EnergyGeneratedPerNode);
  });
}

