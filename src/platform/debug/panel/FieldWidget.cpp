/// @file Choosing the inspector's control for each field, and the JSON edits its controls make.
#include "platform/debug/panel/FieldWidget.h"

#include "platform/debug/panel/EnumChoices.h"
#include "platform/math/Color.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>
#include <string_view>

namespace platform {
namespace {

// Turns described fields into a tree of plain widgets and computes the JSON that an edit produces.
// MakeFieldWidgets goes through MakeFieldWidget to MakeValueWidget, which picks a builder by type
// name, or by the JSON's shape when the name is empty; lists and records call it again for their
// children. Builders check the JSON first and fall back to read-only text, so a control can read
// its value without checking again. The With functions return a changed copy of a parent's value
// and leave the widget as it was.
constexpr std::string_view c_ListPrefix = "list of ";
/// Quaternion parts below this count as zero when telling a pure z rotation.
constexpr double c_AxisTolerance = 1e-6;

FieldWidget Widget(std::string label, const std::string& typeName, WidgetKind kind,
                   nlohmann::json value) {
  FieldWidget widget;
  widget.label = std::move(label);
  widget.typeName = typeName;
  widget.kind = kind;
  widget.value = std::move(value);
  return widget;
}

// Stores the dumped JSON text as a string value, so the original JSON type is no longer in the
// widget.
FieldWidget ReadOnly(std::string label, const std::string& typeName, const nlohmann::json& json) {
  return Widget(std::move(label), typeName, WidgetKind::READ_ONLY, json.dump());
}

// True for an empty array too; FromShape checks the size before asking.
bool AllFloats(const nlohmann::json& json) {
  return std::all_of(json.begin(), json.end(), [](const auto& v) { return v.is_number_float(); });
}

// Needs exactly `components` numbers, whole or fractional. For vec3, [1, 2.5, 0] passes while [1,
// 2] is shown as read-only text.
FieldWidget Vector(std::string label, const std::string& typeName, const nlohmann::json& json,
                   int components) {
  if (!json.is_array() || static_cast<int>(json.size()) != components ||
      !std::all_of(json.begin(), json.end(), [](const auto& v) { return v.is_number(); })) {
    return ReadOnly(std::move(label), typeName, json);
  }
  FieldWidget widget = Widget(std::move(label), typeName, WidgetKind::VECTOR, json);
  widget.components = components;
  return widget;
}

/// A rotation about z alone edits as one angle; any other rotation as its four parts.
FieldWidget Rotation(std::string label, const std::string& typeName, const nlohmann::json& json) {
  // `label` is copied here, not moved, because the angle widget below needs it again.
  FieldWidget parts = Vector(label, typeName, json, 4);
  if (parts.kind != WidgetKind::VECTOR) return parts;
  const double x = json[0].get<double>();
  const double y = json[1].get<double>();
  // x and y must both be near zero; otherwise one z angle could not describe the rotation and an
  // edit would lose the tilt.
  if (std::abs(x) > c_AxisTolerance || std::abs(y) > c_AxisTolerance) return parts;
  // For a turn about z, z is sin(angle/2) and w is cos(angle/2), so the angle is twice the atan2.
  // With z = w = 0.7071, atan2 gives 45 degrees and the result is 90.
  double degrees =
      2.0 * std::atan2(json[2].get<double>(), json[3].get<double>()) * 180.0 / std::numbers::pi;
  // The doubled angle lies within -360 to 360, so one step brings it above -180 and up to 180.
  // With z = 0.7071 and w = -0.7071 it comes out as 270 and is shown as -90.
  if (degrees > 180.0) degrees -= 360.0;
  if (degrees <= -180.0) degrees += 360.0;
  return Widget(std::move(label), typeName, WidgetKind::ANGLE, degrees);
}

// The field holds a hex string, but the widget's value is the four channels that the colour editor
// works on. Text that FromHex cannot read stays visible as read-only.
FieldWidget ColorWidget(std::string label, const std::string& typeName,
                        const nlohmann::json& json) {
  const auto color = json.is_string() ? Color::FromHex(json.get<std::string>()) : std::nullopt;
  if (!color) return ReadOnly(std::move(label), typeName, json);
  return Widget(std::move(label), typeName, WidgetKind::COLOR,
                nlohmann::json::array({color->r, color->g, color->b, color->a}));
}

// Children are in element order, so a child's index is also its index in the array; WithChild
// relies on this. An empty `elementType` makes each element choose its control by shape.
FieldWidget List(std::string label, const std::string& typeName, const std::string& elementType,
                 const nlohmann::json& json) {
  if (!json.is_array()) return ReadOnly(std::move(label), typeName, json);
  FieldWidget widget = Widget(std::move(label), typeName, WidgetKind::LIST, json);
  for (std::size_t i = 0; i < json.size(); ++i) {
    widget.children.push_back(MakeValueWidget(fmt::format("[{}]", i), elementType, json[i]));
  }
  return widget;
}

FieldWidget Record(std::string label, const std::string& typeName, const nlohmann::json& json) {
  if (!json.is_object()) return ReadOnly(std::move(label), typeName, json);
  FieldWidget widget = Widget(std::move(label), typeName, WidgetKind::RECORD, json);
  for (const auto& [key, member] : json.items()) {
    // The label is the member's key, which WithChild uses to write an edit back. The empty type
    // name sends the member to FromShape.
    widget.children.push_back(MakeValueWidget(key, "", member));
  }
  return widget;
}

/// Inside a record only the JSON is known: pick the control whose edits read back the same way
/// (whole numbers stay whole, numbers written with a fraction are edited as floats).
FieldWidget FromShape(std::string label, const std::string& typeName, const nlohmann::json& json) {
  if (json.is_boolean()) return Widget(std::move(label), typeName, WidgetKind::CHECKBOX, json);
  // Tested apart from floats: 3 gets the integer control and 3.0 the number control.
  if (json.is_number_integer())
    return Widget(std::move(label), typeName, WidgetKind::INTEGER, json);
  if (json.is_number_float()) return Widget(std::move(label), typeName, WidgetKind::NUMBER, json);
  if (json.is_string()) return Widget(std::move(label), typeName, WidgetKind::TEXT, json);
  if (json.is_object()) return Record(std::move(label), typeName, json);
  if (json.is_array()) {
    const int size = static_cast<int>(json.size());
    // Only floats become a vector, because its drags write floats back. [1.0, 2.0] is a vector,
    // while [1, 2] is a list of two integers, and so is any array of five or more a list.
    if (size >= 2 && size <= 4 && AllFloats(json))
      return Vector(std::move(label), typeName, json, size);
    return List(std::move(label), typeName, "", json);
  }
  return ReadOnly(std::move(label), typeName, json);
}

/// A leaf control only for a value of the JSON type it edits; anything else is shown as text.
FieldWidget Leaf(std::string label, const std::string& typeName, WidgetKind kind,
                 const nlohmann::json& json, bool fits) {
  if (!fits) return ReadOnly(std::move(label), typeName, json);
  return Widget(std::move(label), typeName, kind, json);
}

}  // namespace

// Gives -1 both for a value that is not a string and for a name missing from `choices`.
int FieldWidget::SelectedChoice() const {
  if (!value.is_string()) return -1;
  const auto it = std::find(choices.begin(), choices.end(), value.get<std::string>());
  return it == choices.end() ? -1 : static_cast<int>(it - choices.begin());
}

bool FieldWidget::Editable() const {
  return kind != WidgetKind::REFERENCE && kind != WidgetKind::READ_ONLY;
}

FieldWidget MakeValueWidget(std::string label, const std::string& typeName,
                            const nlohmann::json& json) {
  if (typeName.empty()) return FromShape(std::move(label), typeName, json);
  if (typeName == "bool") {
    return Leaf(std::move(label), typeName, WidgetKind::CHECKBOX, json, json.is_boolean());
  }
  if (typeName == "int" || typeName == "int64") {
    return Leaf(std::move(label), typeName, WidgetKind::INTEGER, json, json.is_number_integer());
  }
  if (typeName == "float" || typeName == "double") {
    // Accepts whole numbers as well, so a float field whose JSON is 3 still gets a number control.
    return Leaf(std::move(label), typeName, WidgetKind::NUMBER, json, json.is_number());
  }
  if (typeName == "string") {
    return Leaf(std::move(label), typeName, WidgetKind::TEXT, json, json.is_string());
  }
  if (typeName == "enum") {
    // Stays text here because only the type's name is known, not which enum it is. MakeFieldWidget
    // has that and can turn it into a combo box; enum elements of a list remain text.
    if (json.is_string()) return Widget(std::move(label), typeName, WidgetKind::TEXT, json);
    return Leaf(std::move(label), typeName, WidgetKind::INTEGER, json, json.is_number_integer());
  }
  if (typeName == "vec2") return Vector(std::move(label), typeName, json, 2);
  if (typeName == "vec3") return Vector(std::move(label), typeName, json, 3);
  if (typeName == "vec4") return Vector(std::move(label), typeName, json, 4);
  if (typeName == "quat") return Rotation(std::move(label), typeName, json);
  if (typeName == "color") return ColorWidget(std::move(label), typeName, json);
  if (typeName == "ref") {
    return Leaf(std::move(label), typeName, WidgetKind::REFERENCE, json,
                json.is_string() || json.is_null());
  }
  if (typeName == "record") return Record(std::move(label), typeName, json);
  if (typeName.starts_with(c_ListPrefix)) {
    // Cuts off the prefix and recurses on the rest: "list of vec3" builds vec3 children, and "list
    // of list of int" builds lists of int.
    return List(std::move(label), typeName, typeName.substr(c_ListPrefix.size()), json);
  }
  return ReadOnly(std::move(label), typeName, json);
}

FieldWidget MakeFieldWidget(const FieldInfo& field) {
  FieldWidget widget = MakeValueWidget(field.name, field.typeName, field.value);
  if (field.typeName == "enum" && field.value.is_string()) {
    // Looked up by the field's C++ type. An empty result means the enum was not registered, and
    // the text control stays.
    widget.choices = EnumChoices::Of(field.type);
    if (!widget.choices.empty()) widget.kind = WidgetKind::CHOICE;
  }
  return widget;
}

std::vector<FieldWidget> MakeFieldWidgets(const std::vector<FieldInfo>& fields) {
  std::vector<FieldWidget> widgets;
  widgets.reserve(fields.size());
  for (const FieldInfo& field : fields) widgets.push_back(MakeFieldWidget(field));
  return widgets;
}

// Nested edits climb one level per call: a changed member gives a new record, which gives a new
// list, until the top-level field's whole value is ready to write.
nlohmann::json WithChild(const FieldWidget& parent, std::size_t index,
                         const nlohmann::json& childValue) {
  nlohmann::json out = parent.value;
  // A bad index stops a debug build; with asserts disabled the parent's value comes back
  // unchanged.
  if (index >= parent.children.size()) {
    assert(false && "no such child widget");
    return out;
  }
  if (parent.kind == WidgetKind::LIST && out.is_array() && index < out.size()) {
    out[index] = childValue;
  } else if (parent.kind == WidgetKind::RECORD && out.is_object()) {
    out[parent.children[index].label] = childValue;
  }
  return out;
}

nlohmann::json WithLastDuplicated(const FieldWidget& list) {
  nlohmann::json out = list.value;
  // Duplicating the last element gives the new one a shape the list already holds, with no need to
  // know its type. [1, 2] becomes [1, 2, 2]; an empty list has nothing to copy.
  if (out.is_array() && !out.empty()) out.push_back(out.back());
  return out;
}

nlohmann::json WithoutLast(const FieldWidget& list) {
  nlohmann::json out = list.value;
  // The emptiness check keeps `size() - 1` from wrapping around to a huge index.
  if (out.is_array() && !out.empty()) out.erase(out.size() - 1);
  return out;
}

}  // namespace platform
