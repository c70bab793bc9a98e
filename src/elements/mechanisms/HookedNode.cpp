/// @file HookedNode: the release on the node's removal.
#include "elements/mechanisms/HookedNode.h"

#include "elements/mechanisms/SwingingHook.h"

void HookedNode::OnDestroy() {
  if (SwingingHook* hook = m_Hook.Get()) hook->Release();
}
