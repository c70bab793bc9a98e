/// @file What a script needs from the running game: frames, pointers, buttons, pictures, state.
#pragma once

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include <string>

namespace app {

enum class ScriptPointer { DOWN, MOVE, UP };

/// The running game as an automation script sees it. The app implements it over the engine;
/// tests implement it with a recorder.
class AutomationHost {
 public:
  virtual ~AutomationHost() = default;
  /// Runs one frame.
  virtual void RunFrame() = 0;
  /// Real seconds one frame stands for (the headless frame delta).
  virtual float FrameDelta() const = 0;
  /// A pointer at a screen position given as fractions of width and height (0..1, y down).
  virtual void ScreenPointer(ScriptPointer action, glm::vec2 fraction) = 0;
  /// A pointer at a world position (units); false when no camera can place it on screen.
  virtual bool WorldPointer(ScriptPointer action, glm::vec2 world) = 0;
  /// Clicks the UI button on the object named `name`; false if there is none to click.
  virtual bool PressButton(const std::string& name) = 0;
  /// Presses and releases the keyboard key named `name` (SDL's key names: "F1", "Space");
  /// false for an unknown name.
  virtual bool PressKey(const std::string& name) = 0;
  /// Runs the debug overlay's action `name` of `category`; false when there is no such action.
  virtual bool RunDebugAction(const std::string& category, const std::string& name) = 0;
  /// Saves what the player sees as a PNG; false (with the reason logged) when it cannot.
  virtual bool Screenshot(const std::string& file) = 0;
  virtual nlohmann::json State() = 0;
};

}  // namespace app
