#pragma once

namespace platform {

enum class LoadSceneMode {
  Single,    // the loaded scenes are unloaded first (objects kept across loads stay)
  Additive,  // added beside the loaded scenes
};

}  // namespace platform
