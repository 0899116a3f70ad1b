#pragma once

#include <string>
#include <vector>

#include "game/screens/buffs/ActionButtonCardElement.h"

namespace project {

// What a caller shows in the free-text panel: a header, a text and a row of buttons; with
// isClosePanelOnAnyButtonClick every button closes the panel after its own action.
struct FreeTextObject {
  std::string header;
  std::string description;
  std::vector<ActionButtonCardElement> actions;
  bool isClosePanelOnAnyButtonClick = false;
};

}  // namespace project
