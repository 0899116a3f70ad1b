#pragma once

namespace project {

// The two ways out of a running game that the settings offer.
class LeaveGame {
 public:
  // The automatic save of the year played so far, then the exit to the start menu (which itself does
  // not save): the desktop's window seldom loses its focus, so nothing else would keep that year.
  static void ToStartMenu();
  // The application's quit, whose notification writes the quit autosave before the window closes.
  static void Quit();
};

}  // namespace project
