#pragma once

#include <string>

namespace core {

// What the game's character-name component answers, so that texts can name characters without the
// framework knowing the component. Implemented by the component filed under
// TypeAlias::CharacterNameComponent.
class ICharacterName {
 public:
  virtual ~ICharacterName() = default;
  virtual std::string FirstName() const = 0;
  // The first name, a blank, the surname.
  virtual std::string FullName() const = 0;
};

}  // namespace core
