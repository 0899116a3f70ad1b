#pragma once

#include <string>

#include "platform/reactive/IDisposable.h"

namespace project {

class TechButton;

// What a developer button is called and does; disposed with its button.
class IButtonBehaviour : public platform::IDisposable {
 public:
  virtual std::string ButtonName() const = 0;
  virtual void Setup(TechButton& button) = 0;
  virtual void HandleClick() = 0;
};

}  // namespace project
