#include "platform/engine/application/CommandLineOptions.h"

#include <string_view>

#include "platform/core/Exceptions.h"

namespace platform {

namespace {

constexpr std::string_view DataDirFlag = "--data-dir";
constexpr std::string_view UserDirFlag = "--user-dir";
constexpr std::string_view NoAnalyticsFlag = "--no-analytics";
constexpr std::string_view CloudDirFlag = "--cloud-dir";

}  // namespace

CommandLineOptions CommandLineOptions::Parse(std::span<const std::string> arguments) {
  CommandLineOptions options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == NoAnalyticsFlag) {
      options.noAnalytics = true;
      continue;
    }
    std::optional<std::filesystem::path>* target = nullptr;
    std::string_view flag;
    for (const auto& [name, slot] : {std::pair{DataDirFlag, &options.dataDir}, std::pair{UserDirFlag, &options.userDir},
                                      std::pair{CloudDirFlag, &options.cloudDir}}) {
      if (argument == name || (argument.starts_with(name) && argument.size() > name.size() && argument[name.size()] == '=')) {
        target = slot;
        flag = name;
      }
    }
    if (!target) {
      options.otherArguments.emplace_back(argument);
      continue;
    }
    std::string value;
    if (argument.size() > flag.size()) {
      value = std::string(argument.substr(flag.size() + 1));
    } else {
      if (i + 1 >= arguments.size()) throw ArgumentException(std::string(flag) + " needs a folder");
      value = arguments[++i];
    }
    if (value.empty()) throw ArgumentException(std::string(flag) + " needs a folder, not an empty text");
    *target = std::filesystem::path(value);
  }
  return options;
}

CommandLineOptions CommandLineOptions::Parse(int argc, const char* const* argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  return Parse(arguments);
}

}  // namespace platform
