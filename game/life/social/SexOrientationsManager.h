#pragma once

#include <memory>
#include <string>

#include "framework/entities/controllers/MainController.h"
#include "game/life/creatures/Gender.h"
#include "game/life/social/SexOrientation.h"

namespace project {

class SexOrientationsSettings;

// Names the sexual orientations for a gender, from the settings on its blueprint.
class SexOrientationsManager final : public core::MainController {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::SexOrientationsManager;
  SexOrientationsManager() = default;
  explicit SexOrientationsManager(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  void SetEntity(const core::EntityPtr& entity) override;
  // The standard initialization, then the manager announces itself.
  void Initialize() override;

  // SexOrientationsSettings::Name; "" without settings.
  std::string Name(SexOrientation orientation, Gender gender) const;
  const std::shared_ptr<SexOrientationsSettings>& Settings() const { return sexOrientationsSettings; }

 private:
  std::shared_ptr<SexOrientationsSettings> sexOrientationsSettings;
};

}  // namespace project
