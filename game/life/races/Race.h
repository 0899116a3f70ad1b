#pragma once

#include <memory>
#include <string>

#include "framework/entities/controllers/MainController.h"

namespace core {
class DescriptionComponent;
class NameComponent;
class PictureComponent;
}  // namespace core

namespace project {

// One race of the game, made once per game from its blueprint by the race manager; its id is the
// blueprint's id.
class Race final : public core::MainController {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::Race;
  Race() = default;
  explicit Race(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  void SetEntity(const core::EntityPtr& entity) override;
  // The standard initialization, then the race announces itself.
  void Initialize() override;

  const std::string& Id() const { return id; }
  // The localized name, without tokens; "" when the blueprint has no name.
  std::string Name() const;
  std::string ToString() const override { return Name(); }

 private:
  std::string id;
  std::shared_ptr<core::NameComponent> nameComponent;
  std::shared_ptr<core::PictureComponent> pictureComponent;
  std::shared_ptr<core::DescriptionComponent> descriptionComponent;
};

}  // namespace project
