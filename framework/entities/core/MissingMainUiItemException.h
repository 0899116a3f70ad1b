#pragma once

#include "platform/core/Exceptions.h"

namespace core {

// The argument error of asking an entity for its main UI item, which this system never keeps; its own
// class so that the signal rows that ask for one can refuse just this.
class MissingMainUiItemException final : public platform::ArgumentException {
 public:
  using platform::ArgumentException::ArgumentException;
};

}  // namespace core
