/*
 * Adapts plain functions to IButtonBehaviour, so that a developer button needs no class of its
 * own. The name is kept for the caption, and either action may be empty.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "game/screens/tech/IButtonBehaviour.h"

namespace project {

// A developer button made of a name and two optional actions.
class GenericButtonBehaviour final : public IButtonBehaviour {
 public:
  GenericButtonBehaviour(std::string buttonName, std::function<void()> onClick, std::function<void(TechButton&)> onSetup)
      : buttonName(std::move(buttonName)), onClick(std::move(onClick)), onSetup(std::move(onSetup)) {}

  std::string ButtonName() const override { return buttonName; }
  void Setup(TechButton& button) override {
    if (onSetup) onSetup(button);
  }
  void HandleClick() override {
    // Calling an empty std::function throws, hence the test; it also makes a click after Dispose
    // do nothing.
    if (onClick) onClick();
  }
  void Dispose() override {
    // Dropping the functions also releases whatever they captured.
    onClick = nullptr;
    onSetup = nullptr;
  }

 private:
  std::string buttonName;
  std::function<void()> onClick;
  std::function<void(TechButton&)> onSetup;
};

}  // namespace project
