#pragma once

#include <memory>
#include <string>

#include "framework/entities/controllers/MainController.h"
#include "game/life/creatures/Gender.h"
#include "game/life/relations/RelationType.h"

namespace project {

class RelationSettings;

// One relation kind of the game (mother, friend, spouse ...), made once per game from its blueprint
// by the relations manager; its id is the blueprint's id.
class Relation final : public core::MainController {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::Relation;
  Relation() = default;
  explicit Relation(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  void SetEntity(const core::EntityPtr& entity) override;
  // The standard initialization, then the kind announces itself.
  void Initialize() override;

  const std::string& Id() const { return id; }
  // The settings' values; a kind whose blueprint has no settings is None and false throughout.
  RelationType GetRelationType() const;
  bool IsAdulterable() const;
  bool IsSendAppearanceToAnalytics() const;
  bool IsConsort() const;
  // Only a type equal to Family: a kind that is family and friends is not.
  bool IsFamily() const { return GetRelationType() == RelationType::Family; }
  // The kind's name for a character of the gender.
  std::string Name(Gender gender) const;
  const std::shared_ptr<RelationSettings>& Settings() const { return relationSettings; }
  std::string ToString() const override { return id; }

 private:
  std::string id;
  std::shared_ptr<RelationSettings> relationSettings;
};

}  // namespace project
