/// @file Registers the UI toolkit's components by name for template files.
#pragma once

namespace platform::ui {

/// Registers every UI component under its type name ("Canvas", "Image", "Button", ...), so
/// screens can be written as template files. Safe to call more than once; the UI stage calls it.
void RegisterUIComponents();

}  // namespace platform::ui
