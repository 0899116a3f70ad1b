/*
 * Turns a gender into its localized word and stores it as one byte, with no range check when
 * reading or writing.
 */
#include "game/life/creatures/GenderComponent.h"

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"
#include "framework/services/localization/CommonLocalizationKeys.h"
#include "game/life/SharedWords.h"
#include "platform/core/Log.h"

namespace project {

std::string GenderComponent::GenderName() const {
  // Combined bits such as Male | Female (1 | 2 = 3) also count as neither; the error does not stop
  // the lookup below.
  if (gender != Gender::Female && gender != Gender::Male) platform::Log::Error("Something went wrong.");
  const auto keys = SharedWords::Keys();
  if (!keys) return {};
  return gender == Gender::Female ? keys->Female() : keys->Male();
}

void GenderComponent::SaveBinary(core::BinaryWriter& writer, core::SerializationContext*) const {
  writer.WriteByte(static_cast<std::uint8_t>(gender));
}

void GenderComponent::LoadBinary(core::BinaryReader& reader, core::SerializationContext*) {
  gender = static_cast<Gender>(reader.ReadByte());
}

}  // namespace project
