/*
 * Wraps cloud bytes as a save: the constructor reads just the meta information, and the records
 * wait for ReadSaveData, which works on the kept bytes.
 */
#include "framework/services/cloud/CloudSaveMeta.h"

#include <exception>

#include "framework/services/saves/SaveDataReader.h"

namespace core {

CloudSaveMeta::CloudSaveMeta(std::vector<std::uint8_t> bytes) : data(std::move(bytes)) {
  try {
    // Reads data, since bytes has already been moved from.
    const SaveDataReader::MetaInfo meta = SaveDataReader::ReadMeta(data);
    version = meta.version;
    totalTimePlayed = meta.totalTimePlayed;
  } catch (const std::exception&) {
    hasError = true;
  }
}

void CloudSaveMeta::ReadSaveData(const ReadCallback& callback) const {
  if (hasError) return callback(nullptr, nullptr, AppError::SaveDeserialization());
  SaveDataReader::Answer(data, version, callback);
}

}  // namespace core
