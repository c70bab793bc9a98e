/// @file The linkspire executable: reads the command line and runs the game.
#include "AppOptions.h"
#include "GameApp.h"

int main(int argc, char** argv) {
  app::ParsedOptions parsed = app::ParseOptions(argc, argv);
  if (parsed.exitCode) return *parsed.exitCode;
  app::GameApp game(std::move(parsed.options));
  return game.Run();
}
