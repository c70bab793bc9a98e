/// @file FieldWidget: what the debug inspector shows for one field, as plain data built from a
/// component's field list, so the choice of widget and every edit can be checked without a screen.
#pragma once

#include "platform/scene/FieldList.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

/// Which control edits a field.
enum class WidgetKind {
  CHECKBOX,   ///< bool
  INTEGER,    ///< int, int64, or an enum without names
  NUMBER,     ///< float, double
  TEXT,       ///< string (or an enum name when its names are unknown)
  CHOICE,     ///< enum with known names: a combo box
  VECTOR,     ///< vec2 / vec3 / vec4 drags (`components` of them)
  ANGLE,      ///< a rotation about z only, in degrees
  COLOR,      ///< colour editor; `value` holds [r, g, b, a]
  LIST,       ///< collapsible list; `children` are the elements
  RECORD,     ///< collapsible nested record; `children` are its fields
  REFERENCE,  ///< a Ref: the target's name, read-only
  READ_ONLY,  ///< a type the inspector cannot edit: its JSON text
};

/// One field (or list element, or record member) with its current value in the form its control
/// edits. Every form is one the field list also reads (a colour as [r, g, b, a], an angle as
/// degrees about z), so an edited value is written back as it is.
struct FieldWidget {
  std::string label;
  /// The field list's name of the type ("float", "list of vec3", "record").
  std::string typeName;
  WidgetKind kind = WidgetKind::READ_ONLY;
  nlohmann::json value;
  /// VECTOR: 2, 3 or 4.
  int components = 0;
  /// CHOICE: the enum's names, in declaration order; `value` is the selected name.
  std::vector<std::string> choices;
  /// LIST and RECORD (whose `value` is the whole list or object).
  std::vector<FieldWidget> children;

  /// The index of `value` in `choices`, or -1.
  int SelectedChoice() const;
  /// True when an edit of this widget can be written back.
  bool Editable() const;
};

/// The widget for one field of a field list.
FieldWidget MakeFieldWidget(const FieldInfo& field);
/// Every field of a list, in order.
std::vector<FieldWidget> MakeFieldWidgets(const std::vector<FieldInfo>& fields);
/// A widget for a value whose field-list type is `typeName` ("" when only the JSON is known,
/// as inside a nested record: the control is then chosen from the JSON's shape).
FieldWidget MakeValueWidget(std::string label, const std::string& typeName,
                            const nlohmann::json& fieldJson);

/// The parent's new value after child `index` took `childValue` (LIST and RECORD).
nlohmann::json WithChild(const FieldWidget& parent, std::size_t index,
                         const nlohmann::json& childValue);
/// LIST: the value with a copy of the last element appended (unchanged when empty).
nlohmann::json WithLastDuplicated(const FieldWidget& list);
/// LIST: the value without its last element.
nlohmann::json WithoutLast(const FieldWidget& list);

}  // namespace platform
