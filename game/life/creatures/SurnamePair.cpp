/*
 * Picks the surname form for a gender and stores both forms; loading must keep the saving order,
 * male before female, since nothing here labels the strings.
 */
#include "game/life/creatures/SurnamePair.h"

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"
#include "platform/core/Log.h"

namespace project {

const std::string& SurnamePair::GetSurname(Gender gender) const {
  if (gender == Gender::Female) return femaleSurname;
  // An unexpected gender is only logged, so the caller still gets a valid reference.
  if (gender != Gender::Male) platform::Log::Error("Something went wrong.");
  return maleSurname;
}

void SurnamePair::SaveBinary(core::BinaryWriter& writer, core::SerializationContext*) const {
  writer.WriteString(maleSurname);
  writer.WriteString(femaleSurname);
}

void SurnamePair::LoadBinary(core::BinaryReader& reader, core::SerializationContext*) {
  maleSurname = reader.ReadString();
  femaleSurname = reader.ReadString();
}

}  // namespace project
