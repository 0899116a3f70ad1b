#include "framework/foundation/serialization/BinaryWriter.h"

#include <bit>
#include <limits>

#include "platform/core/Exceptions.h"

namespace core {

template <class T>
void BinaryWriter::WriteLittleEndian(T value) {
  for (std::size_t i = 0; i < sizeof(T); ++i) bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void BinaryWriter::WriteUInt16(std::uint16_t value) { WriteLittleEndian(value); }
void BinaryWriter::WriteInt32(std::int32_t value) { WriteLittleEndian(static_cast<std::uint32_t>(value)); }
void BinaryWriter::WriteInt64(std::int64_t value) { WriteLittleEndian(static_cast<std::uint64_t>(value)); }
void BinaryWriter::WriteSingle(float value) { WriteLittleEndian(std::bit_cast<std::uint32_t>(value)); }
void BinaryWriter::WriteDouble(double value) { WriteLittleEndian(std::bit_cast<std::uint64_t>(value)); }

void BinaryWriter::Write7BitEncodedInt(std::uint32_t value) {
  while (value >= 0x80) {
    bytes_.push_back(static_cast<std::uint8_t>(value | 0x80));
    value >>= 7;
  }
  bytes_.push_back(static_cast<std::uint8_t>(value));
}

void BinaryWriter::WriteString(std::string_view value) {
  if (value.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
    throw platform::ArgumentException("String is too long to be written");
  Write7BitEncodedInt(static_cast<std::uint32_t>(value.size()));
  bytes_.insert(bytes_.end(), value.begin(), value.end());
}

void BinaryWriter::WriteBytes(std::span<const std::uint8_t> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

}  // namespace core
