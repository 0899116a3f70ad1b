#include "framework/foundation/serialization/BinarySerializerRuntime.h"

#include <atomic>

#include "framework/foundation/serialization/BinarySerializationExtensions.h"
#include "framework/foundation/utilities/EncodingUtility.h"
#include "platform/core/EngineJson.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"
#include "platform/engine/preferences/Preferences.h"

namespace core {

namespace {

std::string JsonTextOf(const ITypeAlias& object) {
  // An aliased class without field JSON has no saved fields.
  if (const auto* fields = dynamic_cast<const platform::IEngineJsonFields*>(&object))
    return platform::EngineJson::ToJson(*fields);
  return "{}";
}

void WriteRecords(BinaryWriter& writer, SerializationContext& header, RecordList records) {
  // Saves of one game are alike in size: starting at the last stream's size spares the buffer its
  // doublings, and the page faults of each new large block.
  static std::atomic<std::size_t> lastStreamSize{0};
  writer.Reserve(lastStreamSize.load(std::memory_order_relaxed));
  BinarySerializerRuntime::WriteSerializationContext(writer, header);
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (!records[i]) serialization_detail::ThrowNullElement(i);
    BinarySerializerRuntime::Serialize(*records[i], writer, &header);
  }
  lastStreamSize.store(writer.Position(), std::memory_order_relaxed);
}

}  // namespace

std::vector<std::uint8_t> ReadFileForLoading(const std::filesystem::path& path) {
  return platform::FileSystem::ReadAllBytes(path);
}

void BinarySerializerRuntime::Serialize(const IBinarySerializable& record, BinaryWriter& writer,
                                        SerializationContext* context) {
  const TypeAlias alias = record.GetTypeAlias();
  if (alias == TypeAlias::None)
    throw platform::SerializationException(
        fmt::format("Не назначен typeAlias для {}. Добавьте ему TypeAliasAttribute и реализацию ITypeAlias",
                    platform::TypeName(typeid(record))));
  writer.WriteUInt16(static_cast<std::uint16_t>(alias));
  record.SaveBinary(writer, context);
}

void BinarySerializerRuntime::Serialize(const ITypeAlias& object, BinaryWriter& writer, SerializationContext* context) {
  if (const auto* binary = object.AsBinarySerializable()) {
    Serialize(*binary, writer, context);
    return;
  }
  const TypeAlias alias = object.GetTypeAlias();
  if (alias == TypeAlias::None)
    throw platform::SerializationException(
        fmt::format("Не назначен typeAlias для {}. Добавьте ему TypeAliasAttribute и реализацию ITypeAlias",
                    platform::TypeName(typeid(object))));
  writer.WriteUInt16(static_cast<std::uint16_t>(alias));
  writer.WriteString(JsonTextOf(object));
}

void BinarySerializerRuntime::ThrowNoAlias(const std::type_info* expected) {
  if (!expected) throw platform::SerializationException("Не назначен typeAlias");
  throw platform::SerializationException(fmt::format("Не назначен typeAlias для {}", platform::TypeName(*expected)));
}

std::shared_ptr<ITypeAlias> BinarySerializerRuntime::MakeBlank(TypeAlias alias, LoadArena* arena) {
  // Asked once per record; the registry never changes once built (a failed build raises here again).
  static const TypeRegistry& registry = TypeUtilities::Registry();
  const RegisteredType* entry = registry.Find(alias);
  if (!entry)
    throw platform::SerializationException(
        fmt::format("Unknown type alias {} in the stream", static_cast<unsigned>(alias)));
  return arena ? entry->makeBlankIn(*arena) : entry->makeBlank();
}

void BinarySerializerRuntime::FillFromJson(ITypeAlias& object, const std::string& text) {
  if (auto* fields = dynamic_cast<platform::IEngineJsonFields*>(&object))
    platform::EngineJson::FromJsonOverwrite(text, *fields);
}

void BinarySerializerRuntime::ThrowNullRecord(std::size_t index) { serialization_detail::ThrowNullElement(index); }

void BinarySerializerRuntime::ThrowInvalidCast(const ITypeAlias& object, const std::string& expectedName) {
  throw platform::InvalidCastException(fmt::format("Unable to cast object of type '{}' to type '{}'.",
                                                   platform::TypeName(typeid(object)), expectedName));
}

std::shared_ptr<ITypeAlias> BinarySerializerRuntime::Deserialize(BinaryReader& reader, SerializationContext* context) {
  return DeserializeUntyped(reader, context, nullptr);
}

std::shared_ptr<ITypeAlias> BinarySerializerRuntime::Deserialize(BinaryReader& reader, SerializationContext* context,
                                                                 LoadArena& arena) {
  return DeserializeUntyped(reader, context, &arena);
}

std::shared_ptr<ITypeAlias> BinarySerializerRuntime::DeserializeUntyped(BinaryReader& reader, SerializationContext* context,
                                                                        LoadArena* arena) {
  const TypeAlias alias = ReadAliasOf(reader, nullptr);
  std::shared_ptr<ITypeAlias> object = MakeBlank(alias, arena);
  if (auto* binary = object->AsBinarySerializable()) {
    binary->LoadBinary(reader, context);
    return object;
  }
  const std::string text = reader.ReadString();
  try {
    FillFromJson(*object, text);
  } catch (const std::exception& error) {
    // Untyped reading keeps going: the failure is reported on the standard output only.
    platform::Log::Console(error.what());
  }
  return object;
}

std::vector<std::uint8_t> BinarySerializerRuntime::GetBytes(RecordList records) {
  BinaryWriter writer;
  SerializationContext header = SerializationContext::Clone();
  WriteRecords(writer, header, records);
  std::vector<std::uint8_t> bytes = writer.TakeBytes();
  // A small stream after a large one would otherwise keep the large block for as long as it is held.
  if (bytes.capacity() > 2 * bytes.size()) bytes.shrink_to_fit();
  return bytes;
}

void BinarySerializerRuntime::SaveToFile(const std::filesystem::path& path, const IBinarySerializable& record) {
  const IBinarySerializable* records[] = {&record};
  SaveToFile(path, RecordList(records));
}

void BinarySerializerRuntime::SaveToFile(const std::filesystem::path& path, RecordList records) {
  // The whole stream is made before the file is touched, so a failing body leaves the old file intact.
  BinaryWriter writer;
  SerializationContext header = SerializationContext::File();
  WriteRecords(writer, header, records);
  platform::FileSystem::WriteAllBytesAtomic(path, writer.Bytes());
}

void BinarySerializerRuntime::SaveToFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  platform::FileSystem::WriteAllBytesAtomic(path, bytes);
}

std::shared_ptr<ITypeAlias> BinarySerializerRuntime::LoadFromFile(const std::filesystem::path& path) {
  const std::vector<std::uint8_t> bytes = ReadFileForLoading(path);
  BinaryReader reader(bytes);
  SerializationContext header = ReadSerializationContext(reader);
  return Deserialize(reader, &header);
}

SerializationContext BinarySerializerRuntime::LoadSerializationContext(const std::filesystem::path& path) {
  const std::vector<std::uint8_t> bytes = ReadFileForLoading(path);
  BinaryReader reader(bytes);
  return ReadSerializationContext(reader);
}

void BinarySerializerRuntime::SaveToPrefs(const std::string& key, const IBinarySerializable& record) {
  BinaryWriter writer;
  SerializationContext header = SerializationContext::Prefs();
  WriteSerializationContext(writer, header);
  Serialize(record, writer, &header);
  platform::Preferences::SetString(key, EncodingUtility::ToStringBase64(writer.Bytes()));
  platform::Preferences::Save();
}

std::vector<std::uint8_t> BinarySerializerRuntime::ReadPrefsBytes(const std::string& key) {
  return EncodingUtility::ToBytesArrayFromStringBase64(platform::Preferences::GetString(key, ""));
}

std::shared_ptr<ITypeAlias> BinarySerializerRuntime::CreateBinaryClone(const IBinarySerializable& record,
                                                                       SerializationContext* context) {
  SerializationContext writeContext = SerializationContext::Clone();
  SerializationContext readContext = SerializationContext::Clone();
  BinaryWriter writer;
  Serialize(record, writer, context ? context : &writeContext);
  BinaryReader reader(writer.Bytes());
  return Deserialize(reader, context ? context : &readContext);
}

std::shared_ptr<ITypeAlias> BinarySerializerRuntime::CreateEngineJsonClone(const ITypeAlias& record) {
  std::shared_ptr<ITypeAlias> copy = MakeBlank(record.GetTypeAlias());
  FillFromJson(*copy, JsonTextOf(record));
  return copy;
}

void BinarySerializerRuntime::WriteSerializationContext(BinaryWriter& writer, const SerializationContext& context) {
  Serialize(context, writer, nullptr);
}

SerializationContext BinarySerializerRuntime::ReadSerializationContext(BinaryReader& reader) {
  // The header is read as any record, then cast: a stream opening with 00 00 fails with the untyped text.
  const std::shared_ptr<ITypeAlias> record = Deserialize(reader, nullptr);
  const auto header = std::dynamic_pointer_cast<SerializationContext>(record);
  if (!header) ThrowInvalidCast(*record, platform::TypeNameOf<SerializationContext>());
  return *header;
}

}  // namespace core
