#include "framework/foundation/serialization/BinarySerializationExtensions.h"

#include <cmath>
#include <limits>

namespace core {

namespace {

constexpr std::size_t ByteLengthLimit = 255;
constexpr std::int32_t TwoDigitsHundredthsLimit = 255 * 100 + 99;

// The value in whole hundredths, rounded to the nearest: truncating stored 1.01 as 1 and 0 and
// 0.53 as 0 and 52, so such values lost a hundredth on every save.
std::int32_t TwoDigitsHundredths(float value) {
  const double hundredths = std::round(static_cast<double>(value) * 100.0);
  if (!(hundredths >= 0.0 && hundredths <= TwoDigitsHundredthsLimit))
    throw platform::SerializationException(
        fmt::format("{} does not fit a two-digit decimal (0.00 to 255.99)", static_cast<double>(value)));
  return static_cast<std::int32_t>(hundredths);
}

}  // namespace

namespace serialization_detail {

void ThrowNullElement(std::size_t index) {
  throw platform::SerializationException(fmt::format("Element {} of the collection is null and cannot be written", index));
}

void ThrowUnknownStaticMethod(TypeAlias classAlias, const std::string& methodName, bool classKnown) {
  if (!classKnown)
    throw platform::SerializationException(fmt::format("No class of alias {} declares the static method {}",
                                                       static_cast<unsigned>(classAlias), methodName));
  throw platform::SerializationException(fmt::format("The class of alias {} has no registered static method {}",
                                                     static_cast<unsigned>(classAlias), methodName));
}

void LogUnsavedCallback(const std::string& delegateText, const std::string& methodText) {
  platform::Log::Error(fmt::format("{} указывает на нестатичный метод ", delegateText) +
                       fmt::format("{}, информация не сохранена", methodText));
}

void ThrowDuplicateKey(const std::string& key) {
  throw platform::DuplicateKeyException(fmt::format("An item with the same key has already been added. Key: {}", key));
}

}  // namespace serialization_detail

bool WriteGeneralCollectionData(BinaryWriter& writer, std::size_t count, SerializationContext*, bool isByteLength) {
  if (isByteLength) {
    // A longer count would keep only its low byte, and the reader could not follow the elements.
    if (count > ByteLengthLimit)
      throw platform::SerializationException(
          fmt::format("A collection of {} elements does not fit the one-byte count form", count));
    writer.WriteByte(static_cast<std::uint8_t>(count));
  } else {
    if (count > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
      throw platform::SerializationException(fmt::format("A collection of {} elements is too large to be written", count));
    writer.WriteInt32(static_cast<std::int32_t>(count));
  }
  return count != 0;
}

std::int32_t ReadCollectionLength(BinaryReader& reader, bool isByteLength) {
  const std::int32_t count = isByteLength ? reader.ReadByte() : reader.ReadInt32();
  if (count < 0) throw platform::SerializationException(fmt::format("Invalid collection length {}", count));
  // Every element takes at least one byte: a longer count cannot be genuine.
  reader.EnsureAvailable(static_cast<std::size_t>(count));
  return count;
}

void WritePrimitivesCollection(BinaryWriter& writer, std::span<const std::int32_t> values, SerializationContext* context,
                               bool isByteLength) {
  if (!WriteGeneralCollectionData(writer, values.size(), context, isByteLength)) return;
  for (const std::int32_t value : values) writer.WriteInt32(value);
}

std::vector<std::int32_t> ReadIntList(BinaryReader& reader, bool isByteLength) {
  const auto count = static_cast<std::size_t>(ReadCollectionLength(reader, isByteLength));
  reader.EnsureAvailable(count * 4);
  std::vector<std::int32_t> values;
  values.reserve(count);
  for (std::size_t i = 0; i < count; ++i) values.push_back(reader.ReadInt32());
  return values;
}

void WritePrimitivesCollection(BinaryWriter& writer, std::span<const float> values, SerializationContext* context,
                               bool isTwoDigits, bool isByteLength) {
  // Checked first, so a value out of range leaves nothing half-written.
  if (isTwoDigits)
    for (const float value : values) TwoDigitsHundredths(value);
  if (!WriteGeneralCollectionData(writer, values.size(), context, isByteLength)) return;
  writer.WriteBool(isTwoDigits);
  for (const float value : values) {
    if (isTwoDigits)
      WriteTwoDigitsFloat(writer, value);
    else
      writer.WriteSingle(value);
  }
}

std::vector<float> ReadFloatList(BinaryReader& reader, bool isByteLength) {
  const auto count = static_cast<std::size_t>(ReadCollectionLength(reader, isByteLength));
  std::vector<float> values;
  if (count == 0) return values;
  const bool isTwoDigits = reader.ReadBool();
  reader.EnsureAvailable(count * (isTwoDigits ? 2 : 4));
  values.reserve(count);
  for (std::size_t i = 0; i < count; ++i) values.push_back(isTwoDigits ? ReadTwoDigitsFloat(reader) : reader.ReadSingle());
  return values;
}

void WritePrimitivesCollection(BinaryWriter& writer, const std::vector<bool>& values, SerializationContext* context,
                               bool isByteLength) {
  if (!WriteGeneralCollectionData(writer, values.size(), context, isByteLength)) return;
  for (const bool value : values) writer.WriteBool(value);
}

std::vector<bool> ReadBoolList(BinaryReader& reader, bool isByteLength) {
  const auto count = static_cast<std::size_t>(ReadCollectionLength(reader, isByteLength));
  std::vector<bool> values;
  values.reserve(count);
  for (std::size_t i = 0; i < count; ++i) values.push_back(reader.ReadBool());
  return values;
}

void WritePrimitivesCollection(BinaryWriter& writer, std::span<const std::optional<std::string>> values,
                               SerializationContext* context, bool isByteLength) {
  if (!WriteGeneralCollectionData(writer, values.size(), context, isByteLength)) return;
  for (const auto& value : values) WriteObjectIfExists(writer, value);
}

void WritePrimitivesCollection(BinaryWriter& writer, std::span<const std::string> values, SerializationContext* context,
                               bool isByteLength) {
  if (!WriteGeneralCollectionData(writer, values.size(), context, isByteLength)) return;
  for (const auto& value : values) {
    writer.WriteBool(true);
    writer.WriteString(value);
  }
}

std::vector<std::optional<std::string>> ReadStringList(BinaryReader& reader, bool isByteLength) {
  const auto count = static_cast<std::size_t>(ReadCollectionLength(reader, isByteLength));
  std::vector<std::optional<std::string>> values;
  values.reserve(count);
  for (std::size_t i = 0; i < count; ++i) values.push_back(ReadStringIfExists(reader));
  return values;
}

void WriteTwoDigitsFloat(BinaryWriter& writer, float value) {
  const std::int32_t total = TwoDigitsHundredths(value);
  writer.WriteByte(static_cast<std::uint8_t>(total / 100));
  writer.WriteByte(static_cast<std::uint8_t>(total % 100));
}

float ReadTwoDigitsFloat(BinaryReader& reader) {
  const std::uint8_t whole = reader.ReadByte();
  const std::uint8_t hundredths = reader.ReadByte();
  return static_cast<float>(whole) + static_cast<float>(hundredths) * 0.01f;
}

void WriteTypeAlias(BinaryWriter& writer, TypeAlias alias) { writer.WriteUInt16(static_cast<std::uint16_t>(alias)); }

TypeAlias ReadTypeAlias(BinaryReader& reader) { return static_cast<TypeAlias>(reader.ReadUInt16()); }

void WriteDimensionName(BinaryWriter& writer, DimensionName name) {
  const auto number = static_cast<std::int32_t>(name);
  // Only the low byte is stored: a larger name would read back as another dimension.
  if (number < 0 || number > 255)
    throw platform::SerializationException(fmt::format("Dimension name {} does not fit one byte", number));
  writer.WriteByte(static_cast<std::uint8_t>(number));
}

DimensionName ReadDimensionName(BinaryReader& reader) { return static_cast<DimensionName>(reader.ReadByte()); }

void WriteObject(BinaryWriter& writer, const ITypeAlias& object, SerializationContext* context) {
  BinarySerializerRuntime::Serialize(object, writer, context);
}

std::shared_ptr<ITypeAlias> ReadObject(BinaryReader& reader, SerializationContext* context) {
  return BinarySerializerRuntime::Deserialize(reader, context);
}

void WriteObjectIfExists(BinaryWriter& writer, const std::optional<std::string>& value) {
  writer.WriteBool(value.has_value());
  if (value) writer.WriteString(*value);
}

std::optional<std::string> ReadStringIfExists(BinaryReader& reader) {
  if (!reader.ReadBool()) return std::nullopt;
  return reader.ReadString();
}

std::shared_ptr<ITypeAlias> ReadObjectIfExists(BinaryReader& reader, SerializationContext* context) {
  if (!reader.ReadBool()) return nullptr;
  return ReadObject(reader, context);
}

void Write(BinaryWriter& writer, const DateTime& dateTime) { writer.WriteInt64(dateTime.Ticks()); }

DateTime ReadDateTime(BinaryReader& reader) { return DateTime(reader.ReadInt64()); }

void WriteSerializationContext(BinaryWriter& writer, const SerializationContext& context) {
  BinarySerializerRuntime::WriteSerializationContext(writer, context);
}

SerializationContext ReadSerializationContext(BinaryReader& reader) {
  return BinarySerializerRuntime::ReadSerializationContext(reader);
}

}  // namespace core
