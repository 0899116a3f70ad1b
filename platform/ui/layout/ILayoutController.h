#pragma once

namespace platform {

// Sets rectangles during a layout pass, parents before children: layout groups set their children,
// size fitters their own rectangle (those run before the groups of the same object).
class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
  // Fitters answer true: they size themselves, and run first on their object.
  virtual bool ControlsOwnRect() const { return false; }
};

}  // namespace platform
