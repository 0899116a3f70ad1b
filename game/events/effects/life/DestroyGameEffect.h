#pragma once

#include <string>

#include "game/events/effects/GameEffect.h"

namespace project {

// Kills the target creature without its death event, or destroys the target item. The payload is
// the card's two texts, {"iconText": ..., "verbalText": ...}, absent ones null.
class DestroyGameEffect final : public GameEffect {
 public:
  std::string IconText(const GameEffectResult& result) override;
  std::string VerbalText(const GameEffectResult& result) override;
  std::string ResultText(const GameEffectResult&) override { return {}; }

 protected:
  // A creature shows the death glyph and word, an item the item glyph and its struck-through name.
  // Any other target logs "Not implemented for {0}." and shows nothing.
  std::vector<std::shared_ptr<GameEffectResult>> OnCalculate() override;
};

}  // namespace project
