#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/entities/controllers/MainController.h"

namespace project {

class HobbiesComponent;

// The hobby names of the game in the current language, parsed once when the manager is attached.
class HobbiesManager final : public core::MainController {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::HobbiesManager;
  HobbiesManager() = default;
  explicit HobbiesManager(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  // Takes the blueprint's HobbiesComponent and parses its names.
  void SetEntity(const core::EntityPtr& entity) override;
  // The standard initialization, then the manager announces itself.
  void Initialize() override;

  const std::vector<std::string>& Hobbies() const;
  int HobbiesCount() const { return hobbiesCount; }
  // The name of each index, in order; an index outside the list gives a name drawn at random on every
  // call ("" when there are no names).
  std::vector<std::string> GetHobbies(const std::vector<std::int32_t>& chosenHobbiesIndexes) const;

 private:
  std::shared_ptr<HobbiesComponent> hobbiesComponent;
  int hobbiesCount = 0;
};

}  // namespace project
