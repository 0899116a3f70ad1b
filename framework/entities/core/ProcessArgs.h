#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/foundation/serialization/IBinarySerializable.h"

namespace core {

// The report of a finished state machine: a success flag and newline-joined messages.
class ProcessArgs final : public IBinarySerializable {
 public:
  static constexpr TypeAlias Alias = TypeAlias::ProcessArgs;

  ProcessArgs() = default;
  explicit ProcessArgs(BlankTag) : success(false) {}

  static ProcessArgs Succeeded() { return ProcessArgs(); }
  static ProcessArgs Failed(std::optional<std::string_view> message = std::nullopt);

  ProcessArgs& Success(std::string_view message) { return AddMessage(message); }
  ProcessArgs& Fail(std::string_view message);
  // An empty message is ignored; later messages follow a line feed.
  ProcessArgs& AddMessage(std::string_view message);
  ProcessArgs& Merge(const ProcessArgs& newArgs);

  bool IsSuccess() const { return success; }
  const std::string& Message() const { return messages; }

  TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(BinaryWriter& writer, SerializationContext* context) const override;
  void LoadBinary(BinaryReader& reader, SerializationContext* context) override;

  bool success = true;

 private:
  std::string messages;
};

}  // namespace core
