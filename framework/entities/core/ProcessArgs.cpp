/*
 * Builds up an outcome whose failure sticks: failing, or merging a failed report, clears the flag,
 * and no chained call sets it again.
 */
#include "framework/entities/core/ProcessArgs.h"

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"

namespace core {

ProcessArgs ProcessArgs::Failed(std::optional<std::string_view> message) {
  ProcessArgs args;
  args.success = false;
  if (message) args.AddMessage(*message);
  return args;
}

ProcessArgs& ProcessArgs::Fail(std::string_view message) {
  success = false;
  return AddMessage(message);
}

ProcessArgs& ProcessArgs::AddMessage(std::string_view message) {
  if (message.empty()) return *this;
  // The line feed goes in only before a later text: "a" then "b" gives "a\nb".
  if (!messages.empty()) messages += '\n';
  messages += message;
  return *this;
}

ProcessArgs& ProcessArgs::Merge(const ProcessArgs& newArgs) {
  if (!newArgs.success) success = false;
  // The other report's text is taken over even when it succeeded, so its notes are kept.
  return AddMessage(newArgs.Message());
}

void ProcessArgs::SaveBinary(BinaryWriter& writer, SerializationContext*) const {
  writer.WriteBool(success);
  writer.WriteString(messages);
}

void ProcessArgs::LoadBinary(BinaryReader& reader, SerializationContext*) {
  success = reader.ReadBool();
  messages = reader.ReadString();
}

}  // namespace core
