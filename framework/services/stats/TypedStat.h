#pragma once

#include "framework/foundation/registry/TypeAlias.h"

namespace core {

// The typed form of a stat family (IntStat, FloatStat, BoolStat) for the concrete stat class T: it
// answers T's alias and announces changes as Changed<T>. A game stat is one line:
//   class AgeStat final : public core::IntStatOf<AgeStat, core::TypeAlias::AgeStat> {};
template <class Stat, class T, TypeAlias StatAlias>
class TypedStat : public Stat {
 public:
  static constexpr TypeAlias Alias = StatAlias;
  // The stat families' fields all start at zero and the typed classes add none, so the usual
  // constructor is the blank form.
  static constexpr bool ConstructedBlank = true;

  TypeAlias GetTypeAlias() const override { return Alias; }
  void Changed() override { this->template PublishChangedAs<T>(); }

 protected:
  TypedStat() = default;
};

}  // namespace core
