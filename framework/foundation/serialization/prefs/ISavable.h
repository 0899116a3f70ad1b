#pragma once

#include <memory>

namespace core {

// Something whose state is one record of class T, kept somewhere and given back.
template <class T>
class ISavable {
 public:
  virtual ~ISavable() = default;
  virtual std::shared_ptr<T> GetSaveData() = 0;
  virtual void LoadSaveData(std::shared_ptr<T> data) = 0;
  // Sets the defaults when nothing is kept.
  virtual void LoadDefaultSettings() = 0;
};

}  // namespace core
