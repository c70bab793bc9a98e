/// @file StructureSpawner: builds an authored shape of nodes where it stands.
#pragma once

#include "platform/scene/Component.h"

#include <memory>

class StartingShapeData;

/// Placed in level or chunk templates: before its first frame it builds m_Model at its own
/// position through the node manager, as loose nodes not joined to the starting structure.
class StructureSpawner : public platform::Component {
 public:
  void Start() override { CreateShape(); }
  void DescribeFields(platform::FieldList& fields) override;

  void CreateShape();

  std::shared_ptr<StartingShapeData> m_Model;
};
