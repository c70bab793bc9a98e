/*
 * Searches for components by type, across the scene and within one object tree. The tests mix
 * active, inactive, disabled, destroyed and template objects, and check which ones are found and
 * in what order. Scene-wide results follow creation order, so the order in which each test creates
 * its objects is part of what it expects.
 */
#include "SceneFixture.h"
#include "platform/scene/ObjectFinder.h"

namespace platform::testing {
namespace {

// A component in its own right as well as a base class, which lets the tests tell a search that
// accepts derived types from an exact one.
class Vehicle : public Component {};
class Truck : public Vehicle {};
class Bike : public Vehicle {};

class ObjectFinderTest : public SceneFixture {};

TEST_F(ObjectFinderTest, FindsByTypeInCreationOrder) {
  // Created first, so its truck leads each result that includes inactive objects and is missing
  // from the others.
  SceneObject* asleep = CreateObject("asleep");
  asleep->SetActive(false);
  Truck* hiddenTruck = asleep->AddComponent<Truck>();
  Bike* bike = CreateObject("bike")->AddComponent<Bike>();
  Truck* truck = CreateObject("truck")->AddComponent<Truck>();
  Vehicle* plain = CreateObject("plain")->AddComponent<Vehicle>();
  truck->SetEnabled(false);  // a disabled component on an active object still counts
  std::shared_ptr<SceneObject> stencil = SceneObject::CreateTemplate("stencil");
  stencil->AddComponent<Truck>();

  struct Case {
    const char* name;
    std::vector<Component*> found;
    std::vector<Component*> expected;
  };
  // The searches return vectors of different pointer types. Turning them all into Component* lets
  // them share one table.
  auto asComponents = [](auto list) { return std::vector<Component*>(list.begin(), list.end()); };
  const std::vector<Case> cases = {
      {"vehicles, active only", asComponents(FindObjectsOfType<Vehicle>()), {bike, truck, plain}},
      {"vehicles with inactive",
       asComponents(FindObjectsOfType<Vehicle>(true)),
       {hiddenTruck, bike, truck, plain}},
      {"trucks, active only", asComponents(FindObjectsOfType<Truck>()), {truck}},
      {"first vehicle", {FindObjectOfType<Vehicle>()}, {bike}},
      {"first vehicle with inactive", {FindObjectOfType<Vehicle>(true)}, {hiddenTruck}},
      {"exact Vehicle ignores derived types", {FindObjectOfExactType<Vehicle>()}, {plain}},
      {"exact Truck finds inactive ones too", {FindObjectOfExactType<Truck>()}, {hiddenTruck}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.found, c.expected) << c.name;
  EXPECT_EQ(CountObjectsOfExactType<Truck>(), 2u) << "the template's truck is not counted";
}

TEST_F(ObjectFinderTest, NeverFindsDestroyedObjects) {
  std::vector<Bike*> bikes;
  for (int i = 0; i < 40; ++i) bikes.push_back(CreateObject("bike")->AddComponent<Bike>());
  // Destroys bikes 0 to 38 and leaves the last, so the search has to pass a long run of destroyed
  // entries before it finds a live one.
  for (int i = 0; i < 39; ++i) Destroy(bikes[static_cast<std::size_t>(i)]->gameObject());
  EXPECT_EQ(FindObjectOfExactType<Bike>(), bikes.back()) << "destroyed ones vanish before freeing";
  EXPECT_EQ(FindObjectsOfType<Bike>().size(), 1u);
  // Frees the destroyed bikes before a new one is made, to check that the survivor still comes
  // ahead of the newcomer.
  SceneManager::FlushDestroyed();
  Bike* newest = CreateObject("bike")->AddComponent<Bike>();
  EXPECT_EQ(FindObjectsOfType<Bike>(), (std::vector<Bike*>{bikes.back(), newest}));
  // No flush follows, so the next search must pass over a bike whose memory has not been freed
  // yet.
  Destroy(*bikes.back());
  EXPECT_EQ(FindObjectOfType<Bike>(), newest);
}

TEST_F(ObjectFinderTest, ComponentSearchInTheTree) {
  SceneObject* root = CreateObject("root");
  SceneObject* hidden = root->CreateChild("hidden");
  hidden->SetActive(false);
  Truck* hiddenTruck = hidden->AddComponent<Truck>();
  SceneObject* visible = root->CreateChild("visible");
  Bike* bike = visible->AddComponent<Bike>();
  // Two levels below root, so the searches have to go deeper than direct children.
  Truck* truck = visible->CreateChild("deep")->AddComponent<Truck>();

  EXPECT_EQ(root->GetComponentInChildren<Truck>(), truck);
  // The hidden branch was added first and therefore wins once inactive objects are included.
  // Without the flag the search skips it.
  EXPECT_EQ(root->GetComponentInChildren<Truck>(true), hiddenTruck);
  EXPECT_EQ(root->GetComponentsInChildren<Vehicle>(), (std::vector<Vehicle*>{bike, truck}));
  EXPECT_EQ(root->GetComponentsInChildren<Vehicle>(true).size(), 3u);
  // Climbs from "deep" to its parent "visible", where the bike sits.
  EXPECT_EQ(truck->GetComponentInParent<Bike>(), bike);
  EXPECT_EQ(truck->GetComponentInParent<Truck>(), truck) << "the object itself comes first";
  EXPECT_EQ(visible->GetComponent<Vehicle>(), bike) << "derived types match";
  EXPECT_EQ(visible->GetComponents<Component>().size(), 2u) << "the Transform and the Bike";
}

}  // namespace
}  // namespace platform::testing
