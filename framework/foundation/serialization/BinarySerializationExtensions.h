#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "framework/foundation/registry/DimensionName.h"
#include "framework/foundation/registry/TypeUtilities.h"
#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinarySerializerRuntime.h"
#include "framework/foundation/serialization/BinaryWriter.h"
#include "framework/foundation/serialization/SerializationContext.h"
#include "framework/foundation/serialization/StaticMethodDelegate.h"
#include "framework/foundation/serialization/StaticMethodTable.h"
#include "framework/foundation/utilities/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/core/TypeName.h"

// The shared encodings that record bodies write their fields with; these byte forms are part of the
// save-file format. Collections begin with a count, four bytes or (isByteLength) one byte; writer
// and reader pass the same flag, the stream does not record it. The readers take outside bytes:
// a negative count, or one larger than the bytes left, raises before anything is allocated.
// Arrays and lists are both std::vector here, so each reader comes once, under its list name.
namespace core {

// Count header. Raises SerializationException, writing nothing, for a count the form cannot hold.
// Answers whether elements follow (count != 0).
bool WriteGeneralCollectionData(BinaryWriter& writer, std::size_t count, SerializationContext* context,
                                bool isByteLength = false);
std::int32_t ReadCollectionLength(BinaryReader& reader, bool isByteLength = false);

void WritePrimitivesCollection(BinaryWriter& writer, std::span<const std::int32_t> values, SerializationContext* context,
                               bool isByteLength = false);
std::vector<std::int32_t> ReadIntList(BinaryReader& reader, bool isByteLength = false);

// After a non-zero count, a flag: two-digit decimals (isTwoDigits) or four-byte floats.
void WritePrimitivesCollection(BinaryWriter& writer, std::span<const float> values, SerializationContext* context,
                               bool isTwoDigits = false, bool isByteLength = false);
std::vector<float> ReadFloatList(BinaryReader& reader, bool isByteLength = false);

void WritePrimitivesCollection(BinaryWriter& writer, const std::vector<bool>& values, SerializationContext* context,
                               bool isByteLength = false);
std::vector<bool> ReadBoolList(BinaryReader& reader, bool isByteLength = false);

// Each element as an optional string, so null elements survive.
void WritePrimitivesCollection(BinaryWriter& writer, std::span<const std::optional<std::string>> values,
                               SerializationContext* context, bool isByteLength = false);
void WritePrimitivesCollection(BinaryWriter& writer, std::span<const std::string> values, SerializationContext* context,
                               bool isByteLength = false);
std::vector<std::optional<std::string>> ReadStringList(BinaryReader& reader, bool isByteLength = false);

// Two bytes: the whole part and the hundredths, 0.00 to 255.99. The value is rounded to the nearest
// hundredth; a value outside the range raises SerializationException and writes nothing.
void WriteTwoDigitsFloat(BinaryWriter& writer, float value);
float ReadTwoDigitsFloat(BinaryReader& reader);

void WriteTypeAlias(BinaryWriter& writer, TypeAlias alias);
TypeAlias ReadTypeAlias(BinaryReader& reader);

// One byte; a name above 255 raises SerializationException and writes nothing.
void WriteDimensionName(BinaryWriter& writer, DimensionName name);
DimensionName ReadDimensionName(BinaryReader& reader);

// One tagged record (the any-object form of BinarySerializerRuntime::Serialize).
void WriteObject(BinaryWriter& writer, const ITypeAlias& object, SerializationContext* context);
std::shared_ptr<ITypeAlias> ReadObject(BinaryReader& reader, SerializationContext* context);
template <class T>
std::shared_ptr<T> ReadObject(BinaryReader& reader, SerializationContext* context) {
  return BinarySerializerRuntime::Deserialize<T>(reader, context);
}

// Optional values: a presence flag, then the value when present.
void WriteObjectIfExists(BinaryWriter& writer, const std::optional<std::string>& value);
std::optional<std::string> ReadStringIfExists(BinaryReader& reader);
template <class T>
void WriteObjectIfExists(BinaryWriter& writer, const std::shared_ptr<T>& object, SerializationContext* context) {
  writer.WriteBool(object != nullptr);
  if (object) WriteObject(writer, *object, context);
}
std::shared_ptr<ITypeAlias> ReadObjectIfExists(BinaryReader& reader, SerializationContext* context);
template <class T>
std::shared_ptr<T> ReadObjectIfExists(BinaryReader& reader, SerializationContext* context) {
  if (!reader.ReadBool()) return nullptr;
  return ReadObject<T>(reader, context);
}

// 100-nanosecond ticks since 0001-01-01 as int64; the kind is not kept and reads back Unspecified.
// Ticks outside the representable dates raise ArgumentException.
void Write(BinaryWriter& writer, const DateTime& dateTime);
DateTime ReadDateTime(BinaryReader& reader);

// The stream header; the serializer's own forms.
void WriteSerializationContext(BinaryWriter& writer, const SerializationContext& context);
SerializationContext ReadSerializationContext(BinaryReader& reader);

// Records, each through the any-object form of Serialize.
template <class T>
void WriteObjectsCollection(BinaryWriter& writer, const std::vector<std::shared_ptr<T>>& list,
                            SerializationContext* context, bool isByteLength = false);
// Records, each as its alias and its SaveBinary body.
template <class T>
void WriteBinarySerializableList(BinaryWriter& writer, const std::vector<std::shared_ptr<T>>& list,
                                 SerializationContext* context, bool isByteLength = false);
// Elements read by the typed record reader: a JSON body that does not apply raises.
template <class T>
std::vector<std::shared_ptr<T>> ReadObjectsArray(BinaryReader& reader, SerializationContext* context,
                                                 bool isByteLength = false);
// Elements read by the untyped record reader, then cast: an element of another class raises
// InvalidCastException.
template <class T>
std::vector<std::shared_ptr<T>> ReadObjectsList(BinaryReader& reader, SerializationContext* context,
                                                bool isByteLength = false);

// A presence flag, then the class alias and the method name. Only registered static methods are
// saved: any other callback writes false and logs that it was not saved.
template <class Signature>
void WriteStaticMethodDelegate(BinaryWriter& writer, const StaticMethodDelegate<Signature>& method);
// Finds the method in the StaticMethodTable; an unknown class or method raises SerializationException.
template <class Signature>
StaticMethodDelegate<Signature> ReadStaticMethodDelegate(BinaryReader& reader);

// Dictionaries of string or int32 keys to records: a presence flag (false for no map); an int32 count;
// per entry the key, then the value as an optional record. A key read twice raises DuplicateKeyException.
template <class Map>
void WriteDictionary(BinaryWriter& writer, const Map& map, SerializationContext* context);
template <class Map>
void WriteDictionary(BinaryWriter& writer, const std::optional<Map>& map, SerializationContext* context);
template <class TValue>
std::optional<std::map<std::string, std::shared_ptr<TValue>>> ReadStringKeyDictionary(BinaryReader& reader,
                                                                                      SerializationContext* context);
template <class TValue>
std::optional<std::map<std::int32_t, std::shared_ptr<TValue>>> ReadIntKeyDictionary(BinaryReader& reader,
                                                                                     SerializationContext* context);

// ---- implementation of the templates ----

namespace serialization_detail {

[[noreturn]] void ThrowNullElement(std::size_t index);
[[noreturn]] void ThrowUnknownStaticMethod(TypeAlias classAlias, const std::string& methodName, bool classKnown);
void LogUnsavedCallback(const std::string& delegateText, const std::string& methodText);
[[noreturn]] void ThrowDuplicateKey(const std::string& key);

template <class Map, class TValue, class ReadKey>
std::optional<Map> ReadDictionary(BinaryReader& reader, SerializationContext* context, ReadKey readKey) {
  if (!reader.ReadBool()) return std::nullopt;
  const std::int32_t count = ReadCollectionLength(reader);
  Map map;
  for (std::int32_t i = 0; i < count; ++i) {
    auto key = readKey(reader);
    auto value = ReadObjectIfExists<TValue>(reader, context);
    if (!map.emplace(key, std::move(value)).second) ThrowDuplicateKey(fmt::format("{}", key));
  }
  return map;
}

}  // namespace serialization_detail

template <class T>
void WriteObjectsCollection(BinaryWriter& writer, const std::vector<std::shared_ptr<T>>& list,
                            SerializationContext* context, bool isByteLength) {
  if (!WriteGeneralCollectionData(writer, list.size(), context, isByteLength)) return;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!list[i]) serialization_detail::ThrowNullElement(i);
    BinarySerializerRuntime::Serialize(static_cast<const ITypeAlias&>(*list[i]), writer, context);
  }
}

template <class T>
void WriteBinarySerializableList(BinaryWriter& writer, const std::vector<std::shared_ptr<T>>& list,
                                 SerializationContext* context, bool isByteLength) {
  static_assert(std::is_base_of_v<IBinarySerializable, T>, "elements have a binary body");
  if (!WriteGeneralCollectionData(writer, list.size(), context, isByteLength)) return;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!list[i]) serialization_detail::ThrowNullElement(i);
    BinarySerializerRuntime::Serialize(static_cast<const IBinarySerializable&>(*list[i]), writer, context);
  }
}

template <class T>
std::vector<std::shared_ptr<T>> ReadObjectsArray(BinaryReader& reader, SerializationContext* context, bool isByteLength) {
  const std::int32_t count = ReadCollectionLength(reader, isByteLength);
  std::vector<std::shared_ptr<T>> list;
  list.reserve(static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i) list.push_back(BinarySerializerRuntime::Deserialize<T>(reader, context));
  return list;
}

template <class T>
std::vector<std::shared_ptr<T>> ReadObjectsList(BinaryReader& reader, SerializationContext* context, bool isByteLength) {
  const std::int32_t count = ReadCollectionLength(reader, isByteLength);
  std::vector<std::shared_ptr<T>> list;
  list.reserve(static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i) {
    std::shared_ptr<ITypeAlias> object = BinarySerializerRuntime::Deserialize(reader, context);
    auto typed = std::dynamic_pointer_cast<T>(object);
    if (!typed) {
      const ITypeAlias& read = *object;
      throw platform::InvalidCastException(fmt::format("Unable to cast object of type '{}' to type '{}'.",
                                                       platform::TypeName(typeid(read)), platform::TypeNameOf<T>()));
    }
    list.push_back(std::move(typed));
  }
  return list;
}

template <class Signature>
void WriteStaticMethodDelegate(BinaryWriter& writer, const StaticMethodDelegate<Signature>& method) {
  if (method.IsNull()) {
    writer.WriteBool(false);
    return;
  }
  const auto& reference = method.Reference();
  if (!reference) {
    writer.WriteBool(false);
    serialization_detail::LogUnsavedCallback(platform::TypeNameOf<std::function<Signature>>(),
                                             platform::TypeName(method.Callable().target_type()));
    return;
  }
  // The alias is taken before anything is written: a class without one raises and leaves the stream as it was.
  const TypeAlias classAlias = TypeUtilities::GetStrictTypeAlias(reference->declaringType, reference->declaringName);
  writer.WriteBool(true);
  WriteTypeAlias(writer, classAlias);
  writer.WriteString(reference->methodName);
}

template <class Signature>
StaticMethodDelegate<Signature> ReadStaticMethodDelegate(BinaryReader& reader) {
  if (!reader.ReadBool()) return {};
  const TypeAlias classAlias = ReadTypeAlias(reader);
  const std::string methodName = reader.ReadString();
  const RegisteredType* declaring = TypeUtilities::GetTypeForAlias(classAlias);
  if (!declaring) serialization_detail::ThrowUnknownStaticMethod(classAlias, methodName, false);
  auto method = StaticMethodTable::Get<Signature>(declaring->type, methodName);
  if (!method) serialization_detail::ThrowUnknownStaticMethod(classAlias, methodName, true);
  return *method;
}

template <class Map>
void WriteDictionary(BinaryWriter& writer, const Map& map, SerializationContext* context) {
  using Key = typename Map::key_type;
  static_assert(std::is_same_v<Key, std::string> || std::is_same_v<Key, std::int32_t>, "keys are strings or int32");
  if (map.size() > static_cast<std::size_t>(INT32_MAX))
    throw platform::SerializationException("A dictionary is too large to be written");
  writer.WriteBool(true);
  writer.WriteInt32(static_cast<std::int32_t>(map.size()));
  for (const auto& [key, value] : map) {
    if constexpr (std::is_same_v<Key, std::string>)
      writer.WriteString(key);
    else
      writer.WriteInt32(key);
    WriteObjectIfExists(writer, value, context);
  }
}

template <class Map>
void WriteDictionary(BinaryWriter& writer, const std::optional<Map>& map, SerializationContext* context) {
  if (!map) {
    writer.WriteBool(false);
    return;
  }
  WriteDictionary(writer, *map, context);
}

template <class TValue>
std::optional<std::map<std::string, std::shared_ptr<TValue>>> ReadStringKeyDictionary(BinaryReader& reader,
                                                                                      SerializationContext* context) {
  return serialization_detail::ReadDictionary<std::map<std::string, std::shared_ptr<TValue>>, TValue>(
      reader, context, [](BinaryReader& r) { return r.ReadString(); });
}

template <class TValue>
std::optional<std::map<std::int32_t, std::shared_ptr<TValue>>> ReadIntKeyDictionary(BinaryReader& reader,
                                                                                     SerializationContext* context) {
  return serialization_detail::ReadDictionary<std::map<std::int32_t, std::shared_ptr<TValue>>, TValue>(
      reader, context, [](BinaryReader& r) { return r.ReadInt32(); });
}

}  // namespace core
