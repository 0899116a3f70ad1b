#pragma once

#include <memory>
#include <string>

#include "framework/foundation/serialization/BinarySerializerRuntime.h"
#include "framework/foundation/serialization/prefs/IPrefsSavableOf.h"
#include "platform/core/Exceptions.h"
#include "platform/engine/preferences/Preferences.h"

namespace core {

class PrefsSaveUtility {
 public:
  // Writes the savable's record under its key. A savable with no record raises InvalidOperationException.
  template <class T>
  static void Save(IPrefsSavableOf<T>& savable) {
    const std::shared_ptr<T> data = savable.GetSaveData();
    if (!data) throw platform::InvalidOperationException("There is no record to keep under '" + savable.PrefsKey() + "'");
    BinarySerializerRuntime::SaveToPrefs(savable.PrefsKey(), *data);
  }

  // The kept record when the key is there, else the savable's defaults.
  template <class T>
  static void Load(IPrefsSavableOf<T>& savable) {
    const std::string key = savable.PrefsKey();
    if (platform::Preferences::HasKey(key))
      savable.LoadSaveData(BinarySerializerRuntime::LoadFromPrefs<T>(key));
    else
      savable.LoadDefaultSettings();
  }
};

}  // namespace core
