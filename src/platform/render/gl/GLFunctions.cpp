/// @file Loading of the GL function table.
#include "platform/render/gl/GLFunctions.h"

namespace platform {

// Expands the function list into one lookup or one null check per entry, so a function added to
// the list is loaded and checked without changes here.
std::vector<std::string> GLFunctions::Load(Loader loader) {
  std::vector<std::string> missing;
// A null loader leaves every entry null and reports all names.
#define LINKSPIRE_GL_LOAD(name, type)                                                \
  name = reinterpret_cast<PFNGL##type##PROC>(loader ? loader("gl" #name) : nullptr); \
  if (name == nullptr) missing.emplace_back("gl" #name);
  LINKSPIRE_GL_FUNCTIONS(LINKSPIRE_GL_LOAD)
#undef LINKSPIRE_GL_LOAD
  return missing;
}

bool GLFunctions::Complete() const {
  bool complete = true;
#define LINKSPIRE_GL_CHECK(name, type) complete = complete && name != nullptr;
  LINKSPIRE_GL_FUNCTIONS(LINKSPIRE_GL_CHECK)
#undef LINKSPIRE_GL_CHECK
  return complete;
}

}  // namespace platform
