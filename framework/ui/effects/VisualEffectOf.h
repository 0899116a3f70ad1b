#pragma once

#include <any>

#include "framework/ui/effects/VisualEffect.h"
#include "platform/core/Exceptions.h"

namespace core {

// An effect played with a context of one type; a context of another type is a programming error.
template <class T>
class VisualEffectOf : public VisualEffect {
 public:
  void Play(const std::any& context) final {
    const T* typed = std::any_cast<T>(&context);
    if (!typed) throw platform::InvalidCastException("A visual effect is played with a context of another type");
    Play(*typed);
  }
  virtual void Play(const T& context) = 0;

 protected:
  VisualEffectOf() = default;
  VisualEffectOf(const VisualEffectOf&) = default;
};

}  // namespace core
