/*
 * Info, Warning and Error go through Write, which prints the line with spdlog on standard error
 * and then hands it to the registered sinks. The console switch stops the printing alone, so sinks
 * get their lines even while it is off. Console writes to standard output on a separate path and
 * reaches no sink. The log keeps plain sink pointers without owning them, and takes no lock around
 * its shared state.
 */
#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace platform {

namespace {

bool consoleEnabled = true;

spdlog::logger& EngineLogger() {
  static std::shared_ptr<spdlog::logger> logger = [] {
    auto made = spdlog::stderr_color_st("engine");
    made->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    return made;
  }();
  return *logger;
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  if (consoleEnabled) {
    switch (level) {
      // The text is an argument, not the format, so braces in it print as they stand.
      case LogLevel::Info: EngineLogger().info("{}", text); break;
      case LogLevel::Warning: EngineLogger().warn("{}", text); break;
      case LogLevel::Error: EngineLogger().error("{}", text); break;
    }
  }
  // A sink may remove itself while handling a line: walk a copy.
  const std::vector<ILogSink*> sinks = Sinks();
  for (ILogSink* sink : sinks) sink->Write(level, text);
}

void Log::Console(std::string_view text) {
  if (!consoleEnabled) return;
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

void Log::AddSink(ILogSink* sink) {
  auto& sinks = Sinks();
  // A sink added twice is kept once, so one RemoveSink is enough.
  if (std::find(sinks.begin(), sinks.end(), sink) == sinks.end()) sinks.push_back(sink);
}

void Log::RemoveSink(ILogSink* sink) {
  auto& sinks = Sinks();
  sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Log::SetConsoleEnabled(bool enabled) { consoleEnabled = enabled; }

std::vector<ILogSink*>& Log::Sinks() {
  static std::vector<ILogSink*> sinks;
  return sinks;
}

}  // namespace platform
