/// @file The version header chosen for each GL flavour, and bodies that bring their own.
#include "platform/render/gl/ShaderHeader.h"

#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

// Each row compares the header's first line exactly, then whether the highp float line is present.
// The second comparison works both ways, so a GLES fragment header without the line fails, and so
// does another row that gains it.
TEST(ShaderHeaderTest, HeaderPerDialectAndStage) {
  struct Case {
    ShaderDialect dialect;
    ShaderStage stage;
    std::string firstLine;
    bool floatPrecision;
  };
  const std::vector<Case> cases = {
      {ShaderDialect::GL_330_CORE, ShaderStage::VERTEX, "#version 330 core", false},
      {ShaderDialect::GL_330_CORE, ShaderStage::FRAGMENT, "#version 330 core", false},
      {ShaderDialect::GLES_300, ShaderStage::VERTEX, "#version 300 es", false},
      {ShaderDialect::GLES_300, ShaderStage::FRAGMENT, "#version 300 es", true},
  };
  for (const Case& c : cases) {
    const std::string header = ShaderHeader(c.dialect, c.stage);
    EXPECT_EQ(header.substr(0, header.find('\n')), c.firstLine);
    EXPECT_EQ(header.find("precision highp float;") != std::string::npos, c.floatPrecision)
        << c.firstLine
        << ": GLES fragment shaders need a default float precision, desktop ones do not";
    // The check above looks for the highp float line alone. This one searches for the bare word,
    // so a precision line of another kind in a desktop header fails too.
    if (c.dialect == ShaderDialect::GL_330_CORE) {
      EXPECT_EQ(header.find("precision"), std::string::npos)
          << "desktop GL gets no precision lines";
    }
  }
}

TEST(ShaderHeaderTest, DialectFromTheVersionString) {
  EXPECT_EQ(DialectFromVersion("OpenGL ES 3.2 Mesa 22.3.6"), ShaderDialect::GLES_300);
  EXPECT_EQ(DialectFromVersion("4.5 (Core Profile) Mesa 22.3.6"), ShaderDialect::GL_330_CORE);
  // An empty version string has no ES marker in it, so it falls to the desktop dialect.
  EXPECT_EQ(DialectFromVersion(""), ShaderDialect::GL_330_CORE);
}

TEST(ShaderHeaderTest, BodysOwnVersionLineIsReplacedAndLinesKept) {
  LogCapture log;
  const std::string body = "  #version 450\nvoid main() {}\n";
  const std::string text =
      PrepareShader(ShaderDialect::GLES_300, ShaderStage::VERTEX, body, "water");
  EXPECT_EQ(text.find("#version 450"), std::string::npos);
  // rfind searches from the end, so a last match at position 0 is also the first match.
  EXPECT_EQ(text.rfind("#version"), 0u) << "exactly one version line, first";
  EXPECT_TRUE(log.Contains(LogLevel::WARNING, "Shader 'water'"));
  const std::string header = ShaderHeader(ShaderDialect::GLES_300, ShaderStage::VERTEX);
  // The indented version line is emptied but its newline stays, so main() remains on the second
  // line of the body.
  EXPECT_EQ(text, header + "\nvoid main() {}\n")
      << "the dropped line stays as a blank line for error line numbers";
}

}  // namespace
}  // namespace platform
