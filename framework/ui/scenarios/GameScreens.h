#pragma once

namespace core {

// What the tutorial asks of the screens: whether a general game screen (summary, relations,
// finance, possessions, households, education) is showing, and whether the player is in the game view.
class GameScreens {
 public:
  static bool AnyGeneralScreenShowing();
  // In a running game with no general game screen showing.
  static bool InGameView();
};

}  // namespace core
