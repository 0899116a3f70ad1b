#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

namespace core {

// The stream is little-endian and primitives are copied as they lie in memory.
static_assert(std::endian::native == std::endian::little, "the record stream assumes a little-endian machine");

// Reads little-endian primitives from bytes the caller keeps alive. Every read is bounds-checked:
// running past the end raises EndOfStreamException, so outside bytes can never read out of range.
// The fixed-size reads are inline, one check and one copy each: a load makes millions of them.
class BinaryReader {
 public:
  explicit BinaryReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool ReadBool() { return ReadByte() != 0; }
  std::uint8_t ReadByte() {
    EnsureAvailable(1);
    return bytes_[position_++];
  }
  std::uint16_t ReadUInt16() { return ReadLittleEndian<std::uint16_t>(); }
  std::int32_t ReadInt32() { return static_cast<std::int32_t>(ReadLittleEndian<std::uint32_t>()); }
  std::int64_t ReadInt64() { return static_cast<std::int64_t>(ReadLittleEndian<std::uint64_t>()); }
  float ReadSingle() { return std::bit_cast<float>(ReadLittleEndian<std::uint32_t>()); }
  double ReadDouble() { return std::bit_cast<double>(ReadLittleEndian<std::uint64_t>()); }
  std::string ReadString();
  std::int32_t Read7BitEncodedInt();
  std::vector<std::uint8_t> ReadBytes(std::size_t count);

  std::size_t Position() const { return position_; }
  std::size_t Remaining() const { return bytes_.size() - position_; }
  bool AtEnd() const { return position_ == bytes_.size(); }

  // Raises EndOfStreamException unless count more bytes are there; used before allocating for a count.
  void EnsureAvailable(std::size_t count) const {
    if (count > Remaining()) [[unlikely]]
      ThrowEndOfStream(count);
  }

 private:
  template <class T>
  T ReadLittleEndian() {
    EnsureAvailable(sizeof(T));
    T value;
    std::memcpy(&value, bytes_.data() + position_, sizeof(T));
    position_ += sizeof(T);
    return value;
  }

  [[noreturn]] void ThrowEndOfStream(std::size_t count) const;

  std::span<const std::uint8_t> bytes_;
  std::size_t position_ = 0;
};

}  // namespace core
