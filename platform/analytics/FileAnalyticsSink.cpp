/*
 * Appends each event to a file as one line of JSON, opening the file at the first event.
 */
#include "platform/analytics/FileAnalyticsSink.h"

#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace platform {

FileAnalyticsSink::FileAnalyticsSink(std::filesystem::path path) : path_(std::move(path)) {}

std::string FileAnalyticsSink::ToJsonLine(const DesignEvent& designEvent) {
  nlohmann::ordered_json line;
  line["event"] = designEvent.eventId;
  // Unset or empty parts are left out, so an event with only an identifier "a:b" gives
  // {"event":"a:b"}.
  if (designEvent.value) line["value"] = *designEvent.value;
  if (!designEvent.fields.empty()) line["fields"] = designEvent.fields;
  if (!designEvent.customDimension01.empty()) line["customDimension01"] = designEvent.customDimension01;
  // Identifiers come from designer data and player names: invalid UTF-8 is replaced, never thrown.
  return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

void FileAnalyticsSink::Send(const DesignEvent& designEvent) {
  if (!stream_.is_open()) {
    // A directory error is not examined here, because the open that follows fails as well and is
    // reported below.
    std::error_code ignored;
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ignored);
    stream_.open(path_, std::ios::binary | std::ios::app);
  }
  if (stream_) {
    const std::string line = ToJsonLine(designEvent);
    stream_.write(line.data(), static_cast<std::streamsize>(line.size()));
    // Flushed per event, so lines already sent do not wait in the stream's buffer.
    stream_.flush();
  }
  // Logged once per sink, however many events fail.
  if (!stream_ && !reportedFailure_) {
    reportedFailure_ = true;
    Log::Error("Analytics events cannot be written to " + path_.string() + "; they are dropped");
  }
}

}  // namespace platform
