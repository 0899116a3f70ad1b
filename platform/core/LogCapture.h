/*
 * Collects log lines in memory, in the order written, while the object exists; the readers return
 * either the live list or copied texts of one level.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace platform {

struct LogLine {
  LogLevel level;
  std::string text;
  bool operator==(const LogLine&) const = default;
};

// Records every log line written during its lifetime; tests assert on the exact texts.
class LogCapture final : public ILogSink {
 public:
  LogCapture();
  ~LogCapture() override;
  // An implicit copy would hold the lines without being registered as a sink.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  void Write(LogLevel level, std::string_view text) override;

  // The live list: it grows with later log calls, while Errors, Warnings and Infos return copies.
  const std::vector<LogLine>& Lines() const { return lines_; }
  std::vector<std::string> Errors() const;
  std::vector<std::string> Warnings() const;
  std::vector<std::string> Infos() const;
  bool Empty() const { return lines_.empty(); }
  void Clear() { lines_.clear(); }

 private:
  std::vector<std::string> TextsOf(LogLevel level) const;
  std::vector<LogLine> lines_;
};

}  // namespace platform
