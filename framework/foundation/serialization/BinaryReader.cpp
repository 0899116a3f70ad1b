/*
 * Decodes variable-length integers, length-prefixed text and byte runs from a buffer at a moving
 * position. Text and byte runs check the bytes available before copying, then advance the
 * position, so the next read starts right after them.
 */
#include "framework/foundation/serialization/BinaryReader.h"

#include <fmt/format.h>

#include "platform/core/Exceptions.h"

namespace core {

void BinaryReader::ThrowEndOfStream(std::size_t count) const {
  throw platform::EndOfStreamException(fmt::format(
      "Unable to read beyond the end of the stream ({} bytes needed at {}, {} left)", count, position_, Remaining()));
}

std::int32_t BinaryReader::Read7BitEncodedInt() {
  std::uint32_t result = 0;
  for (int shift = 0; shift < 35; shift += 7) {
    const std::uint8_t byte = ReadByte();
    // Four groups fill 28 bits, leaving room for 4 more. A fifth byte above 0x0F would overflow 32
    // bits or ask for a sixth byte.
    if (shift == 28 && byte > 0x0F) break;
    // The lowest group comes first: bytes 0xAC 0x02 give 44 + (2 << 7) = 300.
    result |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
    if ((byte & 0x80) == 0) return static_cast<std::int32_t>(result);
  }
  throw platform::FormatException("Too many bytes in what should have been a 7-bit encoded integer.");
}

std::string BinaryReader::ReadString() {
  const std::int32_t length = Read7BitEncodedInt();
  // A fifth byte can set the top bit and make the length negative; the cast to size_t below would
  // turn that into a huge count.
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
