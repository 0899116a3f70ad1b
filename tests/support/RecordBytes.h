#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/foundation/serialization/BinarySerializerRuntime.h"

namespace testsupport {

using Bytes = std::vector<std::uint8_t>;

// One tagged record, as a body writes it inside a stream.
inline Bytes RecordBytes(const core::IBinarySerializable& record, core::SerializationContext* context = nullptr) {
  core::BinaryWriter writer;
  core::BinarySerializerRuntime::Serialize(record, writer, context);
  return writer.TakeBytes();
}

// Reads one tagged record back; the bytes must hold exactly that record.
template <class T>
std::shared_ptr<T> ReadRecord(const Bytes& bytes, core::SerializationContext* context = nullptr) {
  core::BinaryReader reader(bytes);
  auto record = core::BinarySerializerRuntime::Deserialize<T>(reader, context);
  if (!reader.AtEnd()) throw std::runtime_error("bytes left after the record");
  return record;
}

}  // namespace testsupport
