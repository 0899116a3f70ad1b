/*
 * Supplies three small records with which tests can exercise binary and JSON serialization. Two
 * write themselves through the binary writer and must read their fields back in the same order,
 * and one of these also notes the context it was handed. The third exchanges named JSON fields and
 * shows whether an object was built blank or with its defaults. Each has a constructor taking
 * BlankTag and reports its alias through GetTypeAlias.
 */
#pragma once

#include <cstdint>
#include <string>

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"
#include "framework/foundation/serialization/IBinarySerializable.h"
#include "framework/foundation/serialization/SerializationContext.h"
#include "platform/core/EngineJson.h"

namespace core::testing {

// Records of the foundation tests, filed under aliases that no class of the program carries.
struct SeenContext {
  SerializationIntention intention = SerializationIntention::Default;
  std::int32_t version = -1;
  // Stays false when a null context was passed, which tells that case apart from a context that
  // was there.
  bool present = false;
};

class SampleRecord : public IBinarySerializable {
 public:
  static constexpr TypeAlias Alias = TypeAlias::SampleProjectController;
  explicit SampleRecord(BlankTag) {}

  SampleRecord() = default;
  SampleRecord(std::int32_t value, std::string text) : value(value), text(std::move(text)) {}

  TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(BinaryWriter& writer, SerializationContext* context) const override {
    lastSave = Seen(context);
    writer.WriteInt32(value);
    writer.WriteString(text);
  }
  void LoadBinary(BinaryReader& reader, SerializationContext* context) override {
    lastLoad = Seen(context);
    // The number comes first and the text second, as SaveBinary writes them. The alias is neither
    // written nor read here.
    value = reader.ReadInt32();
    text = reader.ReadString();
  }

  std::int32_t value = 0;
  std::string text;

  // Static, so shared by all SampleRecord objects: each save overwrites it, and a test has to read
  // it before the next one. The same goes for lastLoad.
  static inline SeenContext lastSave;
  static inline SeenContext lastLoad;

 private:
  static SeenContext Seen(const SerializationContext* context) {
    if (!context) return {};
    return {context->serializationIntention, context->version, true};
  }
};

class OtherRecord : public IBinarySerializable {
 public:
  static constexpr TypeAlias Alias = TypeAlias::Creature;
  OtherRecord() = default;
  explicit OtherRecord(BlankTag) {}
  TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(BinaryWriter& writer, SerializationContext*) const override { writer.WriteByte(flag); }
  void LoadBinary(BinaryReader& reader, SerializationContext*) override { flag = reader.ReadByte(); }
  std::uint8_t flag = 0;
};

// Keeps its state as field JSON; its constructor sets defaults that a blank object must not have.
class JsonRecord : public virtual ITypeAlias, public platform::IEngineJsonFields {
 public:
  static constexpr TypeAlias Alias = TypeAlias::Unsorted;

  JsonRecord() : count(7), name("default"), flag(true) {}
  explicit JsonRecord(BlankTag) {}

  TypeAlias GetTypeAlias() const override { return Alias; }
  void WriteJsonFields(nlohmann::json& fields) const override {
    fields["count"] = count;
    fields["name"] = name;
    fields["flag"] = flag;
  }
  // A missing field keeps its present value. Reading just a count of 3 into a blank object gives
  // 3, an empty name and false; a default-constructed one would keep "default" and true.
  void ReadJsonFields(const nlohmann::json& fields) override {
    if (fields.contains("count")) count = fields.at("count").get<std::int32_t>();
    if (fields.contains("name")) name = fields.at("name").get<std::string>();
    if (fields.contains("flag")) flag = fields.at("flag").get<bool>();
  }

  std::int32_t count = 0;
  std::string name;
  bool flag = false;
};

}  // namespace core::testing
