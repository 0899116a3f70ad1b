#pragma once

#include "framework/services/cloud/CloudSaveMeta.h"

namespace core {

// The autosave copy in the Android game services' slot. Its version is checked like every other
// save's, so an older program never reads a newer save and writes it back misread.
class AndroidPGSMeta final : public CloudSaveMeta {
 public:
  using CloudSaveMeta::CloudSaveMeta;
};

}  // namespace core
