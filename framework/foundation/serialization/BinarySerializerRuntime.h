#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "framework/foundation/registry/TypeUtilities.h"
#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"
#include "framework/foundation/serialization/IBinarySerializable.h"
#include "framework/foundation/serialization/LoadArena.h"
#include "framework/foundation/serialization/SerializationContext.h"
#include "framework/foundation/serialization/TextAssetLookup.h"
#include "platform/core/Exceptions.h"
#include "platform/core/TypeName.h"

namespace core {

using RecordList = std::span<const IBinarySerializable* const>;

// Writes and reads tagged records (u16 alias, then the body) and whole streams (header, then records).
class BinarySerializerRuntime {
 public:
  // Record level.
  static void Serialize(const IBinarySerializable& record, BinaryWriter& writer, SerializationContext* context);
  // Any aliased object: the binary body when it has one, else its field JSON as one string.
  static void Serialize(const ITypeAlias& object, BinaryWriter& writer, SerializationContext* context);
  static std::shared_ptr<ITypeAlias> Deserialize(BinaryReader& reader, SerializationContext* context);
  // The same, the record made in the arena (its own fields still allocate as usual).
  static std::shared_ptr<ITypeAlias> Deserialize(BinaryReader& reader, SerializationContext* context, LoadArena& arena);
  template <class T>
  static std::shared_ptr<T> Deserialize(BinaryReader& reader, SerializationContext* context);
  // Reads one record of the final binary class T into target, which is left as a loaded blank T would
  // be (LoadBinary sets every field); any other alias fails as Deserialize<T> does.
  template <class T>
  static void DeserializeInto(T& target, BinaryReader& reader, SerializationContext* context);

  // Stream level.
  // A null record raises SerializationException, as the collection writers do; SaveToFile then leaves
  // the file untouched.
  static std::vector<std::uint8_t> GetBytes(RecordList records);
  static std::vector<std::uint8_t> GetBytes(std::initializer_list<const IBinarySerializable*> records) {
    return GetBytes(RecordList(records.begin(), records.size()));
  }
  static void SaveToFile(const std::filesystem::path& path, const IBinarySerializable& record);
  static void SaveToFile(const std::filesystem::path& path, RecordList records);
  static void SaveToFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

  static std::shared_ptr<ITypeAlias> LoadFromFile(const std::filesystem::path& path);
  template <class T>
  static std::shared_ptr<T> LoadFromFile(const std::filesystem::path& path);
  template <class T1, class T2>
  static std::pair<std::shared_ptr<T1>, std::shared_ptr<T2>> LoadFromFile(const std::filesystem::path& path);
  static SerializationContext LoadSerializationContext(const std::filesystem::path& path);

  template <class T>
  static std::shared_ptr<T> LoadFromBytes(std::span<const std::uint8_t> bytes);
  template <class T1, class T2>
  static std::pair<std::shared_ptr<T1>, std::shared_ptr<T2>> LoadFromBytes(std::span<const std::uint8_t> bytes);

  // A designer text asset holding one stream, read as LoadFromBytes.
  template <class T>
  static std::shared_ptr<T> LoadFromTextAsset(const platform::TextAsset& asset) {
    return LoadFromBytes<T>(asset.Bytes());
  }
  // The text asset of the id (through the asset system); nothing when there is none, the asset
  // system having logged why.
  template <class T>
  static std::shared_ptr<T> LoadFromTextAsset(const std::string& assetId) {
    const auto asset = TextAssetLookup::Find(assetId);
    return asset ? LoadFromTextAsset<T>(*asset) : nullptr;
  }

  // A deep copy through one write and one read; without a context both sides see a fresh Clone header.
  static std::shared_ptr<ITypeAlias> CreateBinaryClone(const IBinarySerializable& record,
                                                       SerializationContext* context = nullptr);
  template <class T>
  static std::shared_ptr<T> CreateBinaryCloneOf(const T& record, SerializationContext* context = nullptr);
  template <class T>
  static std::vector<std::shared_ptr<T>> CreateBinaryClone(const std::vector<std::shared_ptr<T>>& records,
                                                           SerializationContext* context = nullptr);

  // A copy made by applying the record's field JSON over a blank object of its alias.
  static std::shared_ptr<ITypeAlias> CreateEngineJsonClone(const ITypeAlias& record);

  // A record kept in the preferences: its stream (a Prefs header, then the record) as Base64 text under
  // the key; the preferences are saved after.
  static void SaveToPrefs(const std::string& key, const IBinarySerializable& record);
  // The record kept under the key. A missing key reads as empty text, which fails like a truncated stream.
  template <class T>
  static std::shared_ptr<T> LoadFromPrefs(const std::string& key);

  // The stream header: one record read with no context.
  static void WriteSerializationContext(BinaryWriter& writer, const SerializationContext& context);
  static SerializationContext ReadSerializationContext(BinaryReader& reader);

 private:
  // The expected class names only the error of alias 0; its name is made only then.
  static TypeAlias ReadAliasOf(BinaryReader& reader, const std::type_info* expected) {
    const auto alias = static_cast<TypeAlias>(reader.ReadUInt16());
    if (alias == TypeAlias::None) [[unlikely]]
      ThrowNoAlias(expected);
    return alias;
  }
  [[noreturn]] static void ThrowNoAlias(const std::type_info* expected);
  // A final class read under its own alias is made directly, with no lookup and no cast; any other
  // alias goes through the registry, which also raises the errors.
  template <class T>
  static bool IsOwnAlias(TypeAlias alias);
  static std::shared_ptr<ITypeAlias> MakeBlank(TypeAlias alias, LoadArena* arena = nullptr);
  static std::shared_ptr<ITypeAlias> DeserializeUntyped(BinaryReader& reader, SerializationContext* context,
                                                        LoadArena* arena);
  static std::vector<std::uint8_t> ReadPrefsBytes(const std::string& key);
  static void FillFromJson(ITypeAlias& object, const std::string& text);
  // The collection writers' error for a null element.
  [[noreturn]] static void ThrowNullRecord(std::size_t index);
  [[noreturn]] static void ThrowInvalidCast(const ITypeAlias& object, const std::string& expectedName);
};

template <class T>
bool BinarySerializerRuntime::IsOwnAlias(TypeAlias alias) {
  if constexpr (std::is_final_v<T> && requires { T::Alias; }) {
    // The registry cannot change once built, and the class may be missing from it.
    static const bool registered = [] {
      const RegisteredType* entry = TypeUtilities::GetTypeForAlias(T::Alias);
      return entry && entry->type == typeid(T);
    }();
    return alias == T::Alias && registered;
  } else {
    return false;
  }
}

template <class T>
std::shared_ptr<T> BinarySerializerRuntime::Deserialize(BinaryReader& reader, SerializationContext* context) {
  const TypeAlias alias = ReadAliasOf(reader, &typeid(T));
  if (IsOwnAlias<T>(alias)) {
    std::shared_ptr<T> object = TypeRegistry::MakeBlank<T>();
    if constexpr (std::is_base_of_v<IBinarySerializable, T>)
      object->LoadBinary(reader, context);
    else
      FillFromJson(*object, reader.ReadString());
    return object;
  }
  std::shared_ptr<ITypeAlias> object = MakeBlank(alias);
  auto typed = std::dynamic_pointer_cast<T>(object);
  if (!typed) ThrowInvalidCast(*object, platform::TypeNameOf<T>());
  if (auto* binary = object->AsBinarySerializable())
    binary->LoadBinary(reader, context);
  else
    FillFromJson(*object, reader.ReadString());
  return typed;
}

template <class T>
void BinarySerializerRuntime::DeserializeInto(T& target, BinaryReader& reader, SerializationContext* context) {
  static_assert(std::is_final_v<T> && std::is_base_of_v<IBinarySerializable, T>, "read in place: final binary classes");
  const TypeAlias alias = ReadAliasOf(reader, &typeid(T));
  if (IsOwnAlias<T>(alias)) {
    target.LoadBinary(reader, context);
    return;
  }
  // Another class: made only to raise the registry's error or the cast's.
  const std::shared_ptr<ITypeAlias> object = MakeBlank(alias);
  ThrowInvalidCast(*object, platform::TypeNameOf<T>());
}

template <class T>
std::shared_ptr<T> BinarySerializerRuntime::LoadFromBytes(std::span<const std::uint8_t> bytes) {
  BinaryReader reader(bytes);
  SerializationContext header = ReadSerializationContext(reader);
  return Deserialize<T>(reader, &header);
}

template <class T1, class T2>
std::pair<std::shared_ptr<T1>, std::shared_ptr<T2>> BinarySerializerRuntime::LoadFromBytes(
    std::span<const std::uint8_t> bytes) {
  BinaryReader reader(bytes);
  SerializationContext header = ReadSerializationContext(reader);
  auto first = Deserialize<T1>(reader, &header);
  auto second = Deserialize<T2>(reader, &header);
  return {std::move(first), std::move(second)};
}

template <class T>
std::shared_ptr<T> BinarySerializerRuntime::LoadFromPrefs(const std::string& key) {
  const std::vector<std::uint8_t> bytes = ReadPrefsBytes(key);
  return LoadFromBytes<T>(bytes);
}

std::vector<std::uint8_t> ReadFileForLoading(const std::filesystem::path& path);

template <class T>
std::shared_ptr<T> BinarySerializerRuntime::LoadFromFile(const std::filesystem::path& path) {
  const std::vector<std::uint8_t> bytes = ReadFileForLoading(path);
  return LoadFromBytes<T>(bytes);
}

template <class T1, class T2>
std::pair<std::shared_ptr<T1>, std::shared_ptr<T2>> BinarySerializerRuntime::LoadFromFile(
    const std::filesystem::path& path) {
  const std::vector<std::uint8_t> bytes = ReadFileForLoading(path);
  return LoadFromBytes<T1, T2>(bytes);
}

template <class T>
std::shared_ptr<T> BinarySerializerRuntime::CreateBinaryCloneOf(const T& record, SerializationContext* context) {
  auto copy = CreateBinaryClone(static_cast<const IBinarySerializable&>(record), context);
  auto typed = std::dynamic_pointer_cast<T>(copy);
  if (!typed) ThrowInvalidCast(*copy, platform::TypeNameOf<T>());
  return typed;
}

template <class T>
std::vector<std::shared_ptr<T>> BinarySerializerRuntime::CreateBinaryClone(const std::vector<std::shared_ptr<T>>& records,
                                                                           SerializationContext* context) {
  SerializationContext writeContext = SerializationContext::Clone();
  SerializationContext readContext = SerializationContext::Clone();
  SerializationContext* writing = context ? context : &writeContext;
  SerializationContext* reading = context ? context : &readContext;
  BinaryWriter writer;
  writer.WriteInt32(static_cast<std::int32_t>(records.size()));
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (!records[i]) ThrowNullRecord(i);
    Serialize(static_cast<const ITypeAlias&>(*records[i]), writer, writing);
  }
  BinaryReader reader(writer.Bytes());
  const std::int32_t count = reader.ReadInt32();
  std::vector<std::shared_ptr<T>> copies;
  copies.reserve(static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i) copies.push_back(Deserialize<T>(reader, reading));
  return copies;
}

}  // namespace core
