#pragma once

namespace core {

// Marks every record that stat modifiers may act on.
class IStat {
 public:
  virtual ~IStat() = default;
};

}  // namespace core
