#pragma once

#include <memory>

#include "framework/entities/controllers/MainController.h"
#include "game/life/ITurnBased.h"

namespace project {

class DarknessStat;
class LightAndDarknessSettings;
class LightAndDarknessStatusComponent;
class LightStat;

// The world's two balances. At each year's end the side leading by more than the designers' margin
// wins, once per game, and its victory event is queued.
class LightAndDarkness final : public core::MainController, public ITurnBased {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::LightAndDarkness;
  LightAndDarkness() = default;
  explicit LightAndDarkness(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  // Takes the two stats and the status (added when missing) and the blueprint's settings.
  void SetEntity(const core::EntityPtr& entity) override;
  // The standard initialization, then it announces itself.
  void Initialize() override;

  float Light() const;
  float Darkness() const;
  // Through the stat's base setter.
  void AddLight(float value);
  void AddDarkness(float value);

  void OnTurnStart() override {}
  void OnTurnEnd() override { CheckVictory(); }
  void CheckVictory();

  bool IsLightWon() const;
  bool IsDarknessWon() const;

 private:
  std::shared_ptr<LightStat> lightStat;
  std::shared_ptr<DarknessStat> darknessStat;
  std::shared_ptr<const LightAndDarknessSettings> lightAndDarknessSettings;
  std::shared_ptr<LightAndDarknessStatusComponent> status;
};

}  // namespace project
