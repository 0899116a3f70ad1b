#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace core {

// Reads little-endian primitives from bytes the caller keeps alive. Every read is bounds-checked:
// running past the end raises EndOfStreamException, so outside bytes can never read out of range.
class BinaryReader {
 public:
  explicit BinaryReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool ReadBool() { return ReadByte() != 0; }
  std::uint8_t ReadByte();
  std::uint16_t ReadUInt16();
  std::int32_t ReadInt32();
  std::int64_t ReadInt64();
  float ReadSingle();
  double ReadDouble();
  std::string ReadString();
  std::int32_t Read7BitEncodedInt();
  std::vector<std::uint8_t> ReadBytes(std::size_t count);

  std::size_t Position() const { return position_; }
  std::size_t Remaining() const { return bytes_.size() - position_; }
  bool AtEnd() const { return position_ == bytes_.size(); }

  // Raises EndOfStreamException unless count more bytes are there; used before allocating for a count.
  void EnsureAvailable(std::size_t count) const;

 private:
  template <class T>
  T ReadLittleEndian();

  std::span<const std::uint8_t> bytes_;
  std::size_t position_ = 0;
};

}  // namespace core
