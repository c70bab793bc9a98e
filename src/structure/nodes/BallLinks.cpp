/// @file Ball: the link records of a node and the connection to the starting structure.
#include "structure/nodes/Ball.h"

#include "platform/log/Log.h"
#include "platform/physics/colliders/CircleCollider2D.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "structure/links/Link.h"

Link* Ball::MakeLink(Ball* otherBall, Link* primary) {
  const std::string& name = gameObject().GetName();
  if (!m_LinkPrefab) {
    platform::Log::Error("Ball '{}': m_LinkPrefab is empty; no link is made", name);
    return nullptr;
  }
  platform::CircleCollider2D* mine = m_Collider.Get();
  platform::CircleCollider2D* theirs = otherBall != nullptr ? otherBall->Collider() : nullptr;
  if (mine == nullptr || theirs == nullptr) {
    platform::Log::Error("Ball '{}': a link needs a node with a circle collider at each end", name);
    return nullptr;
  }
  platform::SceneObject* object = platform::Instantiate(*m_LinkPrefab.Get(), &transform());
  Link* link = object != nullptr ? object->GetComponent<Link>() : nullptr;
  if (link == nullptr) {
    platform::Log::Error("Ball '{}': the link template '{}' holds no link", name,
                         m_LinkPrefab.m_Path);
    if (object != nullptr) platform::Destroy(*object);
    return nullptr;
  }
  link->Define(*mine, *theirs, primary);
  m_IsLinked = true;
  m_Links.emplace_back(link);
  return link;
}

void Ball::AddLink(platform::Transform& other, bool freeze) {
  Ball* otherBall = other.GetComponent<Ball>();
  Link* link = MakeLink(otherBall, nullptr);
  if (link == nullptr) return;
  m_MostRecentLink = link;
  if (freeze || IsGoal()) link->FreezeLink();
  if (m_IsConnected) otherBall->PropagateConnection();
}

void Ball::AddReverseLink(platform::Transform& other, bool freeze) {
  Ball* otherBall = other.GetComponent<Ball>();
  Link* primary = otherBall != nullptr ? otherBall->m_MostRecentLink.Get() : nullptr;
  if (primary == nullptr) {
    // Without the other side's primary this record would become a second joint of its own.
    platform::Log::Warning("Ball '{}': '{}' has no link to answer; no reverse link is made",
                           gameObject().GetName(), other.gameObject().GetName());
    return;
  }
  Link* link = MakeLink(otherBall, primary);
  if (link == nullptr) return;
  if (freeze) link->FreezeLink();
  if (m_IsConnected) otherBall->PropagateConnection();
}

void Ball::PropagateConnection() {
  if (m_IsConnected) return;
  // Depth first over the link records, without recursion: a tall tower is a long chain.
  m_IsConnected = true;
  std::vector<Ball*> pending{this};
  while (!pending.empty()) {
    Ball* node = pending.back();
    pending.pop_back();
    for (const platform::Ref<Link>& record : node->m_Links) {
      const Link* link = record.Get();
      if (link == nullptr) continue;
      for (Ball* end : {link->FirstBall(), link->SecondBall()}) {
        if (end == nullptr || end->m_IsConnected) continue;
        end->m_IsConnected = true;
        pending.push_back(end);
      }
    }
  }
}

void Ball::FreezeLinks() {
  // Freezing may end a link that was already over its limit; walk a copy of the records.
  const std::vector<platform::Ref<Link>> records = m_Links;
  for (const platform::Ref<Link>& record : records) {
    if (Link* link = record.Get()) link->FreezeLink();
  }
}
