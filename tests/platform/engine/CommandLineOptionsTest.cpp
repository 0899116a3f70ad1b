/*
 * Checks the command-line options for screenshots, frame counts, run time and window size, along
 * with their defaults, their errors and the help and version texts. ApplicationServicesTest.cpp
 * uses the same suite name, so within one test program the test names must differ and both must
 * stay plain TEST cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/engine/application/CommandLineOptions.h"

namespace platform {
namespace {

using Arguments = std::vector<std::string>;

TEST(CommandLineOptionsTest, ReadsTheScreenshotFramesAndWindowSize) {
  const auto options = CommandLineOptions::Parse(Arguments{"--screenshot", "shot.png", "--frames=5", "--width", "800",
                                                           "--height", "1200", "--seconds", "2.5"});
  EXPECT_EQ(options.screenshot, std::filesystem::path("shot.png"));
  EXPECT_EQ(options.frames, 5);
  EXPECT_DOUBLE_EQ(options.seconds, 2.5);
  EXPECT_EQ(options.windowWidth, 800);
  EXPECT_EQ(options.windowHeight, 1200);
  // Set only when the program is to print a text and exit, so an ordinary run leaves it empty.
  EXPECT_FALSE(options.exitText);

  const auto defaults = CommandLineOptions::Parse(Arguments{});
  EXPECT_FALSE(defaults.screenshot);
  EXPECT_EQ(defaults.frames, 3);
  EXPECT_DOUBLE_EQ(defaults.seconds, 0);
}

TEST(CommandLineOptionsTest, MissingAndBadValuesRaiseWithTheParsersMessage) {
  // The frame count must be at least 1, and neither the width nor the seconds may be negative.
  for (const Arguments& bad : {Arguments{"--screenshot"}, Arguments{"--frames", "many"}, Arguments{"--frames", "0"},
                               Arguments{"--width", "-3"}, Arguments{"--screenshot="}, Arguments{"--frames"},
                               Arguments{"--seconds", "-1"}}) {
    try {
      CommandLineOptions::Parse(bad);
      // Reports the failure without leaving the loop, so the remaining bad inputs are still tried.
      ADD_FAILURE() << "accepted " << bad[0];
    } catch (const ArgumentException& error) {
      // Cuts the argument at its equals sign, so "--screenshot=" is looked up as "--screenshot".
      // Without a sign the whole argument is taken.
      EXPECT_NE(std::string(error.what()).find(bad[0].substr(0, bad[0].find('='))), std::string::npos) << error.what();
    }
  }
}

TEST(CommandLineOptionsTest, HelpAndVersionAnswerTheirTexts) {
  const auto help = CommandLineOptions::Parse(Arguments{"--help"}, "LifeSim 0.1.0");
  // An assertion that stops the test, because the text is dereferenced below.
  ASSERT_TRUE(help.exitText);
  EXPECT_NE(help.exitText->find("--screenshot"), std::string::npos);
  EXPECT_NE(help.exitText->find("--user-dir"), std::string::npos);
  const auto version = CommandLineOptions::Parse(Arguments{"--version"}, "LifeSim 0.1.0");
  // The given version text comes back with a line break added, ready to print.
  EXPECT_EQ(version.exitText, "LifeSim 0.1.0\n");
}

}  // namespace
}  // namespace platform
