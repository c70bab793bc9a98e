/// @file Draws field widgets with Dear ImGui and reports the player's edits.
#pragma once

#include "platform/debug/panel/FieldWidget.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// Draws one widget inside the current ImGui window; answers its new value when the player
/// changed it this frame.
std::optional<nlohmann::json> DrawFieldWidget(const FieldWidget& widget);

/// Called with a top-level field's name and new value.
using FieldEditHandler = std::function<void(const std::string& field, nlohmann::json value)>;

/// Draws every widget in order, each under its own ImGui id.
void DrawFieldWidgets(const std::vector<FieldWidget>& widgets, const FieldEditHandler& onEdit);

}  // namespace platform
