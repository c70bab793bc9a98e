/// @file A component with one field of every kind the inspector shows, for the debug tests.
#pragma once

#include "platform/scene/ColorField.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/Transform.h"

#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace platform::testing {

// Has names through the EnumNames specialisation below, so it is saved and edited as text.
enum class Gear { LOW, HIGH, REVERSE };
enum class Slot { FIRST, SECOND };  // no names: saved as a number

/// A nested plain record.
struct Spring {
  // Described before m_Notches but listed after it in JSON, which sorts by name. A fraction beside
  // a whole number lets tests tell the two number controls apart.
  float m_Stiffness = 1.5f;
  int m_Notches = 2;
  void DescribeFields(FieldList& fields) {
    fields.Add("m_Stiffness", m_Stiffness);
    fields.Add("m_Notches", m_Notches);
  }
};

class Gadget : public Component {
 public:
  // The order here is the order of the widgets. Tests rely on it: m_On is row 0, m_Stops is index
  // 14, and there are 17 fields in total, so adding or moving one means updating them.
  void DescribeFields(FieldList& fields) override {
    fields.Add("m_On", m_On);
    fields.Add("m_Count", m_Count);
    fields.Add("m_Big", m_Big);
    fields.Add("m_Speed", m_Speed);
    fields.Add("m_Precise", m_Precise);
    fields.Add("m_Label", m_Label);
    fields.Add("m_Gear", m_Gear);
    fields.Add("m_Slot", m_Slot);
    fields.Add("m_Offset", m_Offset);
    fields.Add("m_Position", m_Position);
    fields.Add("m_Bounds", m_Bounds);
    fields.Add("m_Turn", m_Turn);
    fields.Add("m_Tilt", m_Tilt);
    fields.Add("m_Tint", m_Tint);
    fields.Add("m_Stops", m_Stops);
    fields.Add("m_Spring", m_Spring);
    fields.Add("m_Target", m_Target);
  }
  // Counts calls, so tests can tell that an edit validated exactly once or not at all.
  void OnValidate() override { ++m_Validations; }

  bool m_On = true;
  int m_Count = 3;
  // Too large for 32 bits, so a widget that narrowed it would show a different number.
  std::int64_t m_Big = 1'000'000'000'000;
  float m_Speed = 2.5f;
  double m_Precise = 0.125;
  std::string m_Label = "crane";
  Gear m_Gear = Gear::HIGH;
  Slot m_Slot = Slot::SECOND;
  glm::vec2 m_Offset{1.0f, 2.0f};
  glm::vec3 m_Position{1.0f, 2.0f, 3.0f};
  glm::vec4 m_Bounds{0.0f, 0.0f, 4.0f, 2.0f};
  // A turn about z can be shown as a single angle. The tilt about x below cannot, which gives the
  // tests both cases.
  glm::quat m_Turn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 0.0f, 1.0f));
  glm::quat m_Tilt = glm::angleAxis(glm::radians(30.0f), glm::vec3(1.0f, 0.0f, 0.0f));
  Color m_Tint{1.0f, 0.0f, 0.0f, 0.5f};
  std::vector<float> m_Stops{0.5f, 1.5f};
  Spring m_Spring;
  // Empty by default, so its widget shows null until a test assigns a target.
  Ref<Transform> m_Target;

  // Left out of DescribeFields, so it gets no widget and no edit can change it.
  int m_Validations = 0;
};

}  // namespace platform::testing

// Stands outside platform::testing because a template is specialised from a namespace enclosing
// it. The pairs follow the order of the enum, and the choice list shows them in that order.
template <>
struct platform::EnumNames<platform::testing::Gear> {
  static constexpr std::pair<platform::testing::Gear, const char*> c_Values[] = {
      {platform::testing::Gear::LOW, "LOW"},
      {platform::testing::Gear::HIGH, "HIGH"},
      {platform::testing::Gear::REVERSE, "REVERSE"}};
};
