#pragma once

#include "framework/services/cloud/CloudSaveMeta.h"

namespace core {

// The autosave copy among the iOS game centre's saved games.
class SaveMeta final : public CloudSaveMeta {
 public:
  static constexpr const char* GameCenter = "GameCenter:";

  using CloudSaveMeta::CloudSaveMeta;
};

}  // namespace core
