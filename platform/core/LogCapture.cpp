/*
 * Ties the recording to the object's lifetime: the constructor registers it as a sink and the
 * destructor takes it out before lines_ is destroyed.
 */
#include "platform/core/LogCapture.h"

namespace platform {

LogCapture::LogCapture() { Log::AddSink(this); }
LogCapture::~LogCapture() { Log::RemoveSink(this); }

// The view is copied into a string, since the caller's text may not outlive the call.
void LogCapture::Write(LogLevel level, std::string_view text) { lines_.push_back({level, std::string(text)}); }

std::vector<std::string> LogCapture::Errors() const { return TextsOf(LogLevel::Error); }
std::vector<std::string> LogCapture::Warnings() const { return TextsOf(LogLevel::Warning); }
std::vector<std::string> LogCapture::Infos() const { return TextsOf(LogLevel::Info); }

std::vector<std::string> LogCapture::TextsOf(LogLevel level) const {
  std::vector<std::string> texts;
  for (const auto& line : lines_)
    if (line.level == level) texts.push_back(line.text);
  return texts;
}

}  // namespace platform
