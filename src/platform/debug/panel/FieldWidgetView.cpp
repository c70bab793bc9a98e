/// @file ImGui controls for each kind of field widget.
#include "platform/debug/panel/FieldWidgetView.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <climits>
#include <cstdint>
#include <limits>

namespace platform {
namespace {

using Edit = std::optional<nlohmann::json>;

// Draws each widget with the ImGui control for its kind and returns the new JSON value when the
// user changed it this frame, or nullopt otherwise. DrawFieldWidgets walks the top-level fields,
// DrawFieldWidget dispatches on the kind, and lists and records call back into it for their
// children, folding a child's edit into their own value. Widgets are not modified; a change
// reaches the object through the edit handler. The controls read values without checking their
// type, relying on the checks made when the widgets were built.
Edit Checkbox(const FieldWidget& widget) {
  bool value = widget.value.get<bool>();
  if (!ImGui::Checkbox(widget.label.c_str(), &value)) return std::nullopt;
  return value;
}

Edit Integer(const FieldWidget& widget) {
  std::int64_t value = widget.value.get<std::int64_t>();
  // An int field keeps to int's range, so a drag never produces a value the field refuses.
  const bool narrow = widget.typeName != "int64";
  // The limits are 64-bit in both cases, because DragScalar reads them through pointers as the
  // data type it is given.
  const std::int64_t low = narrow ? INT_MIN : std::numeric_limits<std::int64_t>::min();
  const std::int64_t high = narrow ? INT_MAX : std::numeric_limits<std::int64_t>::max();
  if (!ImGui::DragScalar(widget.label.c_str(), ImGuiDataType_S64, &value, 0.2f, &low, &high)) {
    return std::nullopt;
  }
  return value;
}

Edit Number(const FieldWidget& widget) {
  double value = widget.value.get<double>();
  // Null limits leave the drag unbounded. The format shortens only the displayed text, while the
  // value stays a double.
  if (!ImGui::DragScalar(widget.label.c_str(), ImGuiDataType_Double, &value, 0.01f, nullptr,
                         nullptr, "%.5g")) {
    return std::nullopt;
  }
  return value;
}

Edit Text(const FieldWidget& widget) {
  std::string value = widget.value.get<std::string>();
  // Reports a change while typing, so an edit goes out for each altered text and not just on
  // leaving the box.
  if (!ImGui::InputText(widget.label.c_str(), &value)) return std::nullopt;
  return value;
}

Edit Choice(const FieldWidget& widget) {
  const int selected = widget.SelectedChoice();
  // A value that is not among the names shows as "?", and then picking any name counts as a
  // change.
  const char* preview = selected >= 0 ? widget.choices[selected].c_str() : "?";
  Edit edit;
  if (ImGui::BeginCombo(widget.label.c_str(), preview)) {
    for (std::size_t i = 0; i < widget.choices.size(); ++i) {
      const bool current = static_cast<int>(i) == selected;
      // Clicking the name already selected yields no edit, so the field is not written again for
      // nothing.
      if (ImGui::Selectable(widget.choices[i].c_str(), current) && !current) {
        edit = widget.choices[i];
      }
      // Puts keyboard focus on the current name when the list opens.
      if (current) ImGui::SetItemDefaultFocus();
    }
    ImGui::EndCombo();
  }
  return edit;
}

Edit Vector(const FieldWidget& widget) {
  float parts[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  // Fills just the first `components` slots. A vec2 uses two of the four, and DragScalarN is told
  // to draw two.
  for (int i = 0; i < widget.components; ++i) parts[i] = widget.value[i].get<float>();
  if (!ImGui::DragScalarN(widget.label.c_str(), ImGuiDataType_Float, parts, widget.components,
                          0.01f, nullptr, nullptr, "%.3f")) {
    return std::nullopt;
  }
  nlohmann::json out = nlohmann::json::array();
  for (int i = 0; i < widget.components; ++i) out.push_back(parts[i]);
  return out;
}

Edit Angle(const FieldWidget& widget) {
  float degrees = widget.value.get<float>();
  // Equal limits of 0 turn clamping off in ImGui, so a drag may run past 180 degrees. The plain
  // number is written, and the field list reads it as an angle about z.
  if (!ImGui::DragFloat(widget.label.c_str(), &degrees, 0.5f, 0.0f, 0.0f, "%.1f deg")) {
    return std::nullopt;
  }
  return degrees;
}

Edit ColorEdit(const FieldWidget& widget) {
  float rgba[4];
  for (int i = 0; i < 4; ++i) rgba[i] = widget.value[i].get<float>();
  if (!ImGui::ColorEdit4(widget.label.c_str(), rgba, ImGuiColorEditFlags_AlphaBar)) {
    return std::nullopt;
  }
  return nlohmann::json::array({rgba[0], rgba[1], rgba[2], rgba[3]});
}

Edit Children(const FieldWidget& widget) {
  Edit edit;
  for (std::size_t i = 0; i < widget.children.size(); ++i) {
    // The index keeps ImGui ids distinct when children contain controls with the same label, such
    // as the "+" and "-" buttons of sibling lists.
    ImGui::PushID(static_cast<int>(i));
    // The child's edit becomes an edit of the whole parent here, so the caller never needs the
    // path to the changed leaf.
    if (Edit child = DrawFieldWidget(widget.children[i])) edit = WithChild(widget, i, *child);
    ImGui::PopID();
  }
  return edit;
}

Edit List(const FieldWidget& widget) {
  const std::string header =
      fmt::format("{} ({})###{}", widget.label, widget.children.size(), widget.label);
  // A closed node draws no children and must not reach TreePop, which pairs only with an open one.
  if (!ImGui::TreeNode(header.c_str())) return std::nullopt;
  Edit edit = Children(widget);
  // The buttons build on the list's value from before this frame's child edits, and a click
  // replaces any such edit.
  if (ImGui::SmallButton("+")) edit = WithLastDuplicated(widget);
  ImGui::SameLine();
  if (ImGui::SmallButton("-")) edit = WithoutLast(widget);
  ImGui::TreePop();
  return edit;
}

Edit Record(const FieldWidget& widget) {
  if (!ImGui::TreeNode(widget.label.c_str())) return std::nullopt;
  Edit edit = Children(widget);
  ImGui::TreePop();
  return edit;
}

void Reference(const FieldWidget& widget) {
  const std::string target = widget.value.is_string() ? widget.value.get<std::string>() : "(none)";
  // The name is passed as an argument, not as the format, so a percent sign in it prints as it is.
  // ReadOnly does the same.
  ImGui::LabelText(widget.label.c_str(), "-> %s", target.c_str());
}

void ReadOnly(const FieldWidget& widget) {
  // Disabled-text colour sets these rows apart from the editable ones; the push needs the matching
  // pop below.
  ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
  const std::string text = widget.value.is_string() ? widget.value.get<std::string>() : "";
  ImGui::LabelText(widget.label.c_str(), "%s", text.c_str());
  ImGui::PopStyleColor();
}

}  // namespace

std::optional<nlohmann::json> DrawFieldWidget(const FieldWidget& widget) {
  switch (widget.kind) {
    case WidgetKind::CHECKBOX:
      return Checkbox(widget);
    case WidgetKind::INTEGER:
      return Integer(widget);
    case WidgetKind::NUMBER:
      return Number(widget);
    case WidgetKind::TEXT:
      return Text(widget);
    case WidgetKind::CHOICE:
      return Choice(widget);
    case WidgetKind::VECTOR:
      return Vector(widget);
    case WidgetKind::ANGLE:
      return Angle(widget);
    case WidgetKind::COLOR:
      return ColorEdit(widget);
    case WidgetKind::LIST:
      return List(widget);
    case WidgetKind::RECORD:
      return Record(widget);
    case WidgetKind::REFERENCE:
      Reference(widget);
      return std::nullopt;
    case WidgetKind::READ_ONLY:
      ReadOnly(widget);
      return std::nullopt;
  }
  // Reached only if `kind` holds a value outside the enum; nothing is drawn then.
  return std::nullopt;
}

// Calls `onEdit` during the loop with the field's label and its complete new value, so the handler
// must not change `widgets`.
void DrawFieldWidgets(const std::vector<FieldWidget>& widgets, const FieldEditHandler& onEdit) {
  for (std::size_t i = 0; i < widgets.size(); ++i) {
    // The index separates the ids of equally named controls under different fields.
    ImGui::PushID(static_cast<int>(i));
    if (auto edit = DrawFieldWidget(widgets[i])) onEdit(widgets[i].label, std::move(*edit));
    ImGui::PopID();
  }
}

}  // namespace platform
