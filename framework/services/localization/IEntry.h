#pragma once

namespace core {

// A key with its value, as designer lists hold them.
template <class T, class TK>
class IEntry {
 public:
  virtual ~IEntry() = default;
  virtual const T& Key() const = 0;
  virtual const TK& Value() const = 0;
};

}  // namespace core
