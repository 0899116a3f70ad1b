#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/analytics/IAnalyticsSink.h"

namespace platform {

// Appends each event as one line of JSON to a file in the user's data folder:
//   {"event":"NewGameStart:Male:Count:1","value":1.0,"customDimension01":"1"}
//   {"event":"Multi-field Experiment","fields":{"CurrentHealth":80.0}}
// Nothing leaves the machine. The file is a log, not a state file: it only grows, a line at a time,
// each written and flushed whole. A file that cannot be opened is reported once and events are dropped.
class FileAnalyticsSink final : public IAnalyticsSink {
 public:
  static constexpr std::string_view FileName = "analytics.jsonl";

  explicit FileAnalyticsSink(std::filesystem::path path);

  void Send(const DesignEvent& designEvent) override;
  static std::string ToJsonLine(const DesignEvent& designEvent);

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::ofstream stream_;
  bool reportedFailure_ = false;
};

}  // namespace platform
