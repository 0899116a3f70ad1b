#pragma once

#include <string>

namespace core {

// A record kept in the preferences under a key of its own.
class IPrefsSavable {
 public:
  virtual ~IPrefsSavable() = default;
  virtual std::string PrefsKey() const = 0;
};

}  // namespace core
