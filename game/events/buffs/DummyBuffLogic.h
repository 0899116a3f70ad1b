#pragma once

#include "game/events/buffs/BuffLogic.h"

namespace project {

// A buff that only is: its name, its blockers, its curse and its modifiers of event effects.
class DummyBuffLogic final : public BuffLogic {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::DummyBuffLogic;
  DummyBuffLogic() = default;
  explicit DummyBuffLogic(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  void StartApplying() override {}
  void StopApplying() override {}
  void OnTurnStart() override {}
  void OnTurnEnd() override {}
};

}  // namespace project
