/// @file FadeGroup: what a screen fades: opacity, interactable and blocks-touches flags.
#pragma once

/// The canvas-group controls a screen needs. A screen reaches its group through this interface,
/// so a stand-in serves until the UI toolkit's canvas group is in place.
class FadeGroup {
 public:
  virtual ~FadeGroup() = default;
  virtual float GetAlpha() const = 0;
  virtual void SetAlpha(float alpha) = 0;
  virtual bool IsInteractable() const = 0;
  virtual void SetInteractable(bool interactable) = 0;
  virtual bool BlocksRaycasts() const = 0;
  virtual void SetBlocksRaycasts(bool blocks) = 0;
};
