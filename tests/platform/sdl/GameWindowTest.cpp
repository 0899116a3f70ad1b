/*
 * Starts the game window on data folders that are broken in different ways and checks that each
 * start ends with exit code 1 and a single line on the error stream. Every case writes one file
 * into a fresh temporary folder, points a new engine at it and captures the stream around the run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/application/CommandLineOptions.h"
#include "platform/sdl/GameWindow.h"
#include "tests/support/TempFolder.h"

namespace platform {
namespace {

// The executable's exit: designer data it cannot use ends the start with code 1 and one message on the
// error stream naming the file, the line and the field, as a missing first scene does.
TEST(GameWindowTest, DesignerDataThatCannotBeUsedEndsTheStartWithOneMessage) {
  struct Case {
    const char* what;
    const char* file;
    std::string text;
    std::string message;  // after the data folder's path
  };
  // An empty message marks the case in which the first scene is absent, where the error names the
  // scene instead of a file and line.
  const Case cases[] = {
      {"a first scene of the wrong shape", "scenes/Splash.json", "{\"objects\": [\n  {\"name\": \"Logo\",\n   \"scale\": \"big\"}]}",
       "/scenes/Splash.json:3: field 'scale': "},
      {"a first scene that is not JSON", "scenes/Splash.json", "{\"objects\": [\n  {\"name\": \"Logo\",", "/scenes/Splash.json:2: field 'name': not JSON"},
      {"another data file that is not JSON", "resources/configs/AppConfig.json", "{\"configs\": [\"Localization\",\n}",
       "/resources/configs/AppConfig.json:2: field 'configs[0]': not JSON"},
      {"no first scene", "scenes/Other.json", "{\"objects\": []}", ""},
  };
  // Console logging stays off during the loop, so that log lines cannot add to the newlines
  // counted below, and is switched on again for later tests.
  Log::SetConsoleEnabled(false);
  for (const Case& c : cases) {
    testsupport::TempFolder folder;
    const auto data = folder / "data";
    std::filesystem::create_directories((data / c.file).parent_path());
    std::ofstream(data / c.file) << c.text;
    Engine engine;
    // The folders must be set before Run, which takes the first scene from them.
    engine.Application().SetFolders({folder / "user", data});
    CommandLineOptions options;
    options.screenshot = folder / "shot.png";
    ::testing::internal::CaptureStderr();
    const int exitCode = GameWindow::Run(options, "test", "Splash");
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(exitCode, 1) << c.what;
    const std::string expected = c.message.empty() ? "The data folder has no scene Splash" : data.string() + c.message;
    // Searching backwards from position 0 can match only at the very start, so the result is 0
    // exactly when the output begins with the expected text. Whatever follows is free.
    EXPECT_EQ(errors.rfind(expected, 0), 0u) << c.what << ": " << errors;
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << c.what << ": one message";
  }
  Log::SetConsoleEnabled(true);
}

}  // namespace
}  // namespace platform
