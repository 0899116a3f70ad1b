/*
 * Keeps a character's hobbies as numbers, which HobbiesManager::GetHobbies turns into names. The
 * list goes to binary saves and to the JSON visitor.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "framework/entities/core/Component.h"
#include "framework/foundation/serialization/IBinarySerializable.h"
#include "platform/core/JsonFields.h"

namespace project {

// A character's hobbies as positions in the hobbies manager's list, so the names follow the language.
class CharacterHobbiesComponent final : public core::Component, public core::IBinarySerializable, public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::CharacterHobbiesComponent;
  CharacterHobbiesComponent() = default;
  explicit CharacterHobbiesComponent(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(core::BinaryWriter& writer, core::SerializationContext* context) const override;
  void LoadBinary(core::BinaryReader& reader, core::SerializationContext* context) override;

  // Zero-based: 0 is the first name in the list. Since only positions are stored, inserting or
  // reordering names changes the hobbies of existing characters, and the lists of all languages
  // must keep the same order.
  std::vector<std::int32_t> chosenHobbiesIndexes;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("chosenHobbiesIndexes", chosenHobbiesIndexes); }
};

}  // namespace project
