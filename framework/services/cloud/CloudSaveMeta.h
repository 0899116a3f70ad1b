#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "framework/services/saves/ISaveMeta.h"

namespace core {

// A platform's cloud copy of the autosave: its bytes, and the version and time played read from its
// meta entity when it is made. Bytes that hold no readable meta entity mark it damaged.
class CloudSaveMeta : public ISaveMeta {
 public:
  explicit CloudSaveMeta(std::vector<std::uint8_t> bytes);

  std::int32_t Version() const override { return version; }
  bool IsLocal() const override { return false; }
  bool IsCloud() const override { return true; }
  bool IsBackup() const override { return false; }
  bool HasError() const override { return hasError; }
  TimeSpan TotalTimePlayed() const override { return totalTimePlayed; }
  // 103 (no text) when damaged, 102 when newer than the application, else the two records; any
  // damage found while reading is 103 too.
  void ReadSaveData(const ReadCallback& callback) const override;

  std::span<const std::uint8_t> Data() const { return data; }

 private:
  std::int32_t version = -1;
  TimeSpan totalTimePlayed;
  std::vector<std::uint8_t> data;
  bool hasError = false;
};

}  // namespace core
