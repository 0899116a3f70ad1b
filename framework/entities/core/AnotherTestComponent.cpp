#include "framework/entities/core/AnotherTestComponent.h"

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"

namespace core {

void AnotherTestComponent::SaveBinary(BinaryWriter& writer, SerializationContext*) const {
  writer.WriteSingle(anotherTestFloatt);
}

void AnotherTestComponent::LoadBinary(BinaryReader& reader, SerializationContext*) {
  anotherTestFloatt = reader.ReadSingle();
  restrictTest = TypeAlias::None;
}

void AnotherTestComponent::WriteJsonFields(nlohmann::json& fields) const {
  fields["anotherTestFloatt"] = anotherTestFloatt;
  fields["restrictTest"] = static_cast<unsigned>(restrictTest);
}

void AnotherTestComponent::ReadJsonFields(const nlohmann::json& fields) {
  if (fields.contains("anotherTestFloatt")) anotherTestFloatt = fields.at("anotherTestFloatt").get<float>();
  if (fields.contains("restrictTest")) restrictTest = static_cast<TypeAlias>(fields.at("restrictTest").get<std::uint16_t>());
}

}  // namespace core
