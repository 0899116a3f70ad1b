#include "framework/foundation/serialization/BinaryReader.h"

#include <bit>

#include <fmt/format.h>

#include "platform/core/Exceptions.h"

namespace core {

void BinaryReader::EnsureAvailable(std::size_t count) const {
  if (count > Remaining())
    throw platform::EndOfStreamException(
        fmt::format("Unable to read beyond the end of the stream ({} bytes needed at {}, {} left)", count, position_,
                    Remaining()));
}

template <class T>
T BinaryReader::ReadLittleEndian() {
  EnsureAvailable(sizeof(T));
  T value = 0;
  for (std::size_t i = 0; i < sizeof(T); ++i) value |= static_cast<T>(static_cast<T>(bytes_[position_ + i]) << (8 * i));
  position_ += sizeof(T);
  return value;
}

std::uint8_t BinaryReader::ReadByte() {
  EnsureAvailable(1);
  return bytes_[position_++];
}

std::uint16_t BinaryReader::ReadUInt16() { return ReadLittleEndian<std::uint16_t>(); }
std::int32_t BinaryReader::ReadInt32() { return static_cast<std::int32_t>(ReadLittleEndian<std::uint32_t>()); }
std::int64_t BinaryReader::ReadInt64() { return static_cast<std::int64_t>(ReadLittleEndian<std::uint64_t>()); }
float BinaryReader::ReadSingle() { return std::bit_cast<float>(ReadLittleEndian<std::uint32_t>()); }
double BinaryReader::ReadDouble() { return std::bit_cast<double>(ReadLittleEndian<std::uint64_t>()); }

std::int32_t BinaryReader::Read7BitEncodedInt() {
  std::uint32_t result = 0;
  for (int shift = 0; shift < 35; shift += 7) {
    const std::uint8_t byte = ReadByte();
    if (shift == 28 && byte > 0x0F) break;
    result |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
    if ((byte & 0x80) == 0) return static_cast<std::int32_t>(result);
  }
  throw platform::FormatException("Too many bytes in what should have been a 7-bit encoded integer.");
}

std::string BinaryReader::ReadString() {
  const std::int32_t length = Read7BitEncodedInt();
  if (length < 0) throw platform::FormatException(fmt::format("Invalid string length {}", length));
  EnsureAvailable(static_cast<std::size_t>(length));
  std::string value(reinterpret_cast<const char*>(bytes_.data() + position_), static_cast<std::size_t>(length));
  position_ += static_cast<std::size_t>(length);
  return value;
}

std::vector<std::uint8_t> BinaryReader::ReadBytes(std::size_t count) {
  EnsureAvailable(count);
  std::vector<std::uint8_t> out(bytes_.begin() + static_cast<std::ptrdiff_t>(position_),
                                bytes_.begin() + static_cast<std::ptrdiff_t>(position_ + count));
  position_ += count;
  return out;
}

}  // namespace core
