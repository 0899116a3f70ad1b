#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

namespace core {

// Appends little-endian primitives to a growing byte buffer. The fixed-size writes are inline, one
// capacity check and one copy each: a save makes millions of them.
class BinaryWriter {
 public:
  static_assert(std::endian::native == std::endian::little, "the record stream assumes a little-endian machine");

  void WriteBool(bool value) { WriteByte(value ? 1 : 0); }
  void WriteByte(std::uint8_t value) { bytes_.push_back(value); }
  void WriteUInt16(std::uint16_t value) { WriteRaw(value); }
  void WriteInt32(std::int32_t value) { WriteRaw(value); }
  void WriteInt64(std::int64_t value) { WriteRaw(value); }
  void WriteSingle(float value) { WriteRaw(value); }
  void WriteDouble(double value) { WriteRaw(value); }
  // UTF-8 byte count as a 7-bit-encoded number, then the bytes.
  void WriteString(std::string_view value);
  void Write7BitEncodedInt(std::uint32_t value) {
    while (value >= 0x80) {
      bytes_.push_back(static_cast<std::uint8_t>(value | 0x80));
      value >>= 7;
    }
    bytes_.push_back(static_cast<std::uint8_t>(value));
  }
  // The bytes alone, no length.
  void WriteBytes(std::span<const std::uint8_t> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

  // Room for count bytes in all, so a stream of a known size grows its buffer once.
  void Reserve(std::size_t count) { bytes_.reserve(count); }

  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  std::vector<std::uint8_t> TakeBytes() { return std::move(bytes_); }
  std::size_t Position() const { return bytes_.size(); }

 private:
  template <class T>
  void WriteRaw(T value) {
    std::uint8_t raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    bytes_.insert(bytes_.end(), raw, raw + sizeof(T));
  }

  std::vector<std::uint8_t> bytes_;
};

}  // namespace core
