#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/entities/controllers/EntityController.h"
#include "game/life/creatures/IAppliedBuffs.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"

namespace project {

class Buff;

// The buffs applied to its entity (in practice the hero), in the order they were applied. The saved
// form is the owner's multi references under Buff, one per applied buff. For the hero it is also the
// scaling of the stat effects of game events (HeroBuffsModifiers).
class AppliedBuffsController final : public core::EntityController, public IAppliedBuffs {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::AppliedBuffsController;
  AppliedBuffsController() = default;
  explicit AppliedBuffsController(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  // On the hero, becomes the source of HeroBuffsModifiers.
  void Initialize() override;
  // The saved buffs, in the order of the saved references, each initialized again; ids whose entity
  // is gone are skipped.
  void OnAfterLoaded() override;

  const std::vector<std::shared_ptr<Buff>>& Buffs() const { return buffs; }
  // After every addition and every removal.
  platform::Observable<platform::Unit> OnBuffsChanged() const { return buffsChanged.AsObservable(); }

  // False when an applied buff lists the id among those it blocks.
  bool CanAddBuff(const std::string& buffId) const;
  void AddBuff(const std::shared_ptr<Buff>& buff);
  void RemoveBuff(const Buff& buff);
  // The stat effects of game events on that stat of that kind of entity, scaled by the applied buffs.
  float ModifyGameEffectValue(core::TypeAlias targetAlias, core::TypeAlias targetComponentAlias, float value) const;

  // Each buff applied when the walk began, in order; buffs may leave or arrive during it.
  void OnTurnStart() override;
  void OnTurnEnd() override;
  void StartBuff(const std::string& buffId, const core::EntityPtr& invoker) override;

 private:
  std::vector<std::shared_ptr<Buff>> buffs;
  platform::Subject<platform::Unit> buffsChanged;
};

}  // namespace project
