/*
 * Turns the argument list into a CommandLineOptions by declaring the flags to CLI11, parsing, and
 * then copying over what needs more care. Numbers and the analytics flag are bound straight to the
 * result's fields, so absent ones keep the struct's defaults. Paths go through local strings
 * first, so that an absent flag and an empty value can be told apart. Help and version requests
 * return early with exitText set, and other parser errors become ArgumentException.
 */
#include "platform/engine/application/CommandLineOptions.h"

#include <CLI/CLI.hpp>

#include "platform/core/Exceptions.h"

namespace platform {

namespace {

// An absent flag passes; a flag given with an empty text does not.
void RequireNonEmpty(const std::optional<std::filesystem::path>& value, const char* flag) {
  if (value && value->empty()) throw ArgumentException(std::string(flag) + " needs a value, not an empty text");
}

}  // namespace

CommandLineOptions CommandLineOptions::Parse(std::span<const std::string> arguments, std::string_view version) {
  CommandLineOptions options;
  CLI::App app("LifeSim: a life lived one year per turn", "lifesim");
  // Unknown arguments are collected for remaining() below instead of raising an error.
  app.allow_extras();
  // With an empty version the flag is not declared, so "--version" ends up among the other
  // arguments.
  if (!version.empty()) app.set_version_flag("--version", std::string(version));
  std::string dataDir;
  std::string userDir;
  std::string screenshot;
  std::string cloudDir;
  app.add_option("--data-dir", dataDir, "The designer data folder (default: data beside the executable)")
      ->type_name("PATH")
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  app.add_option("--user-dir", userDir, "The folder of saves and preferences")->type_name("PATH")->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  app.add_flag("--no-analytics", options.noAnalytics, "Record no design events");
  app.add_option("--cloud-dir", cloudDir, "A folder standing in for the platform's saved games")->type_name("PATH")
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  app.add_option("--screenshot", screenshot, "Write a frame as PNG without a display, then exit")->type_name("FILE")
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  // The range includes both ends: 1 and 100000 are taken, while 0 fails in parse and is raised as
  // ArgumentException.
  app.add_option("--frames", options.frames, "Frames before the screenshot (3)")->type_name("N")->check(CLI::Range(1, 100000))
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  app.add_option("--seconds", options.seconds, "Seconds of real time before the screenshot (0)")->type_name("S")
      ->check(CLI::Range(0.0, 600.0))->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  app.add_option("--width", options.windowWidth, "Window width in points (540)")->type_name("W")->check(CLI::Range(64, 16384))
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  app.add_option("--height", options.windowHeight, "Window height in points (960)")->type_name("H")->check(CLI::Range(64, 16384))
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);

  // CLI11 reads the arguments from the back.
  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  try {
    // The help and version exceptions derive from ParseError, so their handlers must come before
    // the general one, or both requests would be raised as errors.
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    options.exitText = app.help();
    // The path options are still unset at this point, so a caller has to look at exitText before
    // using the rest.
    return options;
  } catch (const CLI::CallForVersion&) {
    options.exitText = std::string(version) + "\n";
    return options;
  } catch (const CLI::ParseError& error) {
    throw ArgumentException(error.what());
  }
  // get_option throws for a name that was not declared, so the flags named below must match the
  // declarations above.
  const auto given = [&app](const char* flag) { return app.get_option(flag)->count() > 0; };
  // The count decides, not the text: a flag given with "" still sets the option, and
  // RequireNonEmpty then rejects it.
  if (given("--data-dir")) options.dataDir = std::filesystem::path(dataDir);
  if (given("--user-dir")) options.userDir = std::filesystem::path(userDir);
  if (given("--cloud-dir")) options.cloudDir = std::filesystem::path(cloudDir);
  if (given("--screenshot")) options.screenshot = std::filesystem::path(screenshot);
  RequireNonEmpty(options.dataDir, "--data-dir");
  RequireNonEmpty(options.userDir, "--user-dir");
  RequireNonEmpty(options.cloudDir, "--cloud-dir");
  RequireNonEmpty(options.screenshot, "--screenshot");
  options.otherArguments = app.remaining();
  return options;
}

CommandLineOptions CommandLineOptions::Parse(int argc, const char* const* argv, std::string_view version) {
  std::vector<std::string> arguments;
  // Starts at 1 to leave out the program name; an argc of 0 or 1 gives an empty list and so the
  // defaults.
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  return Parse(arguments, version);
}

}  // namespace platform
