/*
 * Hands the state dump four small functions that read the level elements. They capture nothing and
 * look up the live objects on each call, so they hold no pointer into a scene that has since been
 * replaced.
 */
#include "automation/ElementsState.h"

#include "automation/StateDump.h"

#include "elements/buttons/MecanismButton.h"
#include "elements/hazards/Water.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/ObjectFinder.h"
#include "structure/links/Link.h"
#include "structure/manager/BallManager.h"
#include "structure/nodes/Ball.h"

namespace app {

void ProvideElementsState() {
  StateDump::Provide("links", []() -> nlohmann::json {
    const BallManager* balls = BallManager::Instance();
    // Null says there is no structure to count, which a script can tell apart from a structure
    // with 0 joints.
    if (balls == nullptr) return nullptr;
    int joints = 0;
    for (const platform::Ref<Ball>& slot : balls->m_Balls) {
      const Ball* ball = slot.Get();
      if (ball == nullptr) continue;
      for (const platform::Ref<Link>& record : ball->m_Links) {
        const Link* link = record.Get();
        // Counting a link only from its first ball keeps it from being counted again from the
        // other end.
        if (link != nullptr && link->IsPrimary() && link->FirstBall() == ball) ++joints;
      }
    }
    return joints;
  });
  StateDump::Provide("buttons_pressed", []() -> nlohmann::json {
    int pressed = 0;
    // Without buttons in the scene this answers 0, not null.
    for (const MecanismButton* button : platform::FindObjectsOfType<MecanismButton>()) pressed += button->IsPressed() ? 1 : 0;
    return pressed;
  });
  StateDump::Provide("water_height", []() -> nlohmann::json {
    const Water* water = platform::FindObjectOfType<Water>();
    if (water == nullptr) return nullptr;
    return water->WaterHeight();
  });
  StateDump::Provide("gravity", []() -> nlohmann::json {
    const platform::Physics2D* world = platform::Physics2D::Active();
    if (world == nullptr) return nullptr;
    return nlohmann::json{{"x", world->gravity().x}, {"y", world->gravity().y}};
  });
}

}  // namespace app
