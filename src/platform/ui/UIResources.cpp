/// @file UI drawing resources.
#include "platform/ui/UIResources.h"

#include "platform/ui/text/FixedWidthFaces.h"

namespace platform::ui {

namespace {
// Holds the shared texture library and faces as statics, falling back to one FixedWidthFaces built
// on first use.
FixedWidthFaces& StandIn() {
  static FixedWidthFaces faces;
  return faces;
}
}  // namespace

void UIResources::SetFaces(TextFaces* faces) {
  // Setting the same faces again keeps the version, so cached layouts stay valid.
  if (faces == s_Faces) return;
  s_Faces = faces;
  ++s_FacesVersion;
}

TextFaces& UIResources::Faces() {
  return s_Faces != nullptr ? *s_Faces : StandIn();
}

void UIResources::Reset() {
  s_Textures = nullptr;
  SetFaces(nullptr);
}

}  // namespace platform::ui
