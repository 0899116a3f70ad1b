/*
 * Appends a string as a length prefix and its raw bytes; a 300-byte string gets the prefix bytes
 * AC 02.
 */
#include "framework/foundation/serialization/BinaryWriter.h"

#include <limits>

#include "platform/core/Exceptions.h"

namespace core {

void BinaryWriter::WriteString(std::string_view value) {
  // Checked before anything is appended, so a refused string leaves the buffer unchanged.
  if (value.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
    throw platform::ArgumentException("String is too long to be written");
  Write7BitEncodedInt(static_cast<std::uint32_t>(value.size()));
  bytes_.insert(bytes_.end(), value.begin(), value.end());
}

}  // namespace core
