#pragma once

namespace platform {

// The common base of subjects of every element type, so that holders keyed by something else than the
// type (a message alias, a message class) can keep them together and check the type on use.
class SubjectBase {
 public:
  virtual ~SubjectBase() = default;
};

}  // namespace platform
