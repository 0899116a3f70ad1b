#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/entities/controllers/MainController.h"
#include "game/life/traits/BodyType.h"

namespace project {

class BodyTypesSettings;

// The body types of the game, from the settings on its blueprint.
class BodyTypeManager final : public core::MainController {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::BodyTypeManager;
  BodyTypeManager() = default;
  explicit BodyTypeManager(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  void SetEntity(const core::EntityPtr& entity) override;
  // The standard initialization, then the manager announces itself.
  void Initialize() override;

  // BodyTypesSettings::GetBodyType; nothing without settings.
  std::shared_ptr<const BodyType> GetBodyType(BodyTypeKind kind) const;
  // BodyTypesSettings::GetAvailableBodyTypes; empty without settings.
  std::vector<std::shared_ptr<const BodyType>> GetBodyTypes(const std::string& raceId) const;

 private:
  std::shared_ptr<BodyTypesSettings> bodyTypesSettings;
};

}  // namespace project
