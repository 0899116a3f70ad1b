#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace core {

// Appends little-endian primitives to a growing byte buffer.
class BinaryWriter {
 public:
  void WriteBool(bool value) { WriteByte(value ? 1 : 0); }
  void WriteByte(std::uint8_t value) { bytes_.push_back(value); }
  void WriteUInt16(std::uint16_t value);
  void WriteInt32(std::int32_t value);
  void WriteInt64(std::int64_t value);
  void WriteSingle(float value);
  void WriteDouble(double value);
  // UTF-8 byte count as a 7-bit-encoded number, then the bytes.
  void WriteString(std::string_view value);
  void Write7BitEncodedInt(std::uint32_t value);
  // The bytes alone, no length.
  void WriteBytes(std::span<const std::uint8_t> bytes);

  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  std::vector<std::uint8_t> TakeBytes() { return std::move(bytes_); }
  std::size_t Position() const { return bytes_.size(); }

 private:
  template <class T>
  void WriteLittleEndian(T value);

  std::vector<std::uint8_t> bytes_;
};

}  // namespace core
