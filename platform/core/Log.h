#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

// Receives every line written through Log; register with Log::AddSink and remove before destruction.
class ILogSink {
 public:
  virtual ~ILogSink() = default;
  virtual void Write(LogLevel level, std::string_view text) = 0;
};

// The engine log: every part of the program writes its log lines here.
class Log {
 public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  // Standard output, apart from the engine log (a few failures are reported only there); silenced
  // with the console sink.
  static void Console(std::string_view text);

  static void AddSink(ILogSink* sink);
  static void RemoveSink(ILogSink* sink);

  // Silences the default console sink and Console (tests that expect errors keep their output readable).
  static void SetConsoleEnabled(bool enabled);

 private:
  static std::vector<ILogSink*>& Sinks();
};

}  // namespace platform
