#pragma once

#include "framework/foundation/serialization/prefs/IPrefsSavable.h"
#include "framework/foundation/serialization/prefs/ISavable.h"

namespace core {

// A savable whose record (an IBinarySerializable T) is kept in the preferences.
// Named with "Of" because C++ cannot give a template the name of the plain IPrefsSavable.
template <class T>
class IPrefsSavableOf : public virtual IPrefsSavable, public virtual ISavable<T> {};

}  // namespace core
