/*
 * Keeps a dead creature's health base at 0 and stores the dead flag with the stat.
 */
#include "game/life/creatures/HealthStat.h"

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"

namespace project {

// With isDead set, SetBase(25) stores 0. SetDead alone leaves the base as it is until the next
// call here.
void HealthStat::SetBase(float value) { core::FloatStat::SetBase(isDead ? 0.0f : value); }

void HealthStat::SaveBinary(core::BinaryWriter& writer, core::SerializationContext* context) const {
  core::FloatStat::SaveBinary(writer, context);
  writer.WriteBool(isDead);
}

void HealthStat::LoadBinary(core::BinaryReader& reader, core::SerializationContext* context) {
  core::FloatStat::LoadBinary(reader, context);
  isDead = reader.ReadBool();
}

void HealthStat::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::FloatStat::VisitJsonFields(visitor);
  visitor.Field("isDead", isDead);
}

}  // namespace project
