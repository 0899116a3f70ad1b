#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/entities/controllers/MainController.h"
#include "framework/services/localization/Token.h"
#include "framework/entities/references/RefInfo.h"
#include "platform/engine/assets/Picture.h"

namespace core {
class DescriptionComponent;
class NameComponent;
class PictureComponent;
}  // namespace core

namespace project {

class GameEventInstance;
class GameEventSettings;
class RestrictionsPack;
class RestrictionsSettings;
class StoryComponent;

// One event of the catalog: its texts, settings, conditions and story line, and every instance made
// of it. Lives for the whole game; an instance is made each time the event happens.
class GameEvent final : public core::MainController {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::GameEvent;
  GameEvent() = default;
  explicit GameEvent(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  void SetEntity(const core::EntityPtr& entity) override;
  // The standard initialization, then the event announces itself to the manager.
  void Initialize() override;

  const std::string& Id() const { return id; }
  std::string Name(const core::Tokens& tokens = {}) const;
  std::string Description(const core::Tokens& tokens = {}) const;
  // Nothing without a picture.
  std::shared_ptr<const platform::Picture> Picture() const;
  // Never null: an event without settings on its blueprint has the blank ones (no outcome, never picked).
  const GameEventSettings& Settings() const;
  // Nothing without conditions.
  const RestrictionsPack* Restrictions() const;
  bool HasStory() const { return story != nullptr; }
  std::string Story(const core::Tokens& tokens = {}) const;

  const std::vector<std::shared_ptr<GameEventInstance>>& Instances() const { return instances; }
  std::int32_t TimesOccured() const;
  bool EverOccured() const;
  // Read only when EverOccured; -1 otherwise.
  std::int32_t TurnOfLastOccurrence() const;
  float ProbabilityWeight() const;

  // The occurrence limit, then the conditions for any target (without one) or for the target.
  bool IsAcceptable(bool isAtLeastShowable) const;
  bool IsAcceptable(const core::Entity* target, bool isAtLeastShowable) const;
  // No limit, or fewer finished instances than the limit.
  bool CheckTimesOccured() const;

  // A new instance about the target (a random acceptable one when none is given and the event has a
  // target condition), recorded and handed to the manager's queue, which shows it at once when empty.
  std::shared_ptr<GameEventInstance> CreateAndEnqueueInstance(const core::EntityPtr& target, const core::EntityPtr& invoker,
                                                              bool setFirstInQueue, const std::vector<core::RefInfo>& refs = {});
  // The manager's event of the id made into an instance; nothing for an unknown id.
  static std::shared_ptr<GameEventInstance> Create(const std::string& gameEventId, const core::EntityPtr& target,
                                                   const core::EntityPtr& invoker, bool setFirstInQueue);

  std::string ToString() const override { return id; }

 protected:
  // The instances come back from the entity's references.
  void OnBeforeLoaded() override;

 private:
  std::string id;
  std::shared_ptr<core::NameComponent> nameComponent;
  std::shared_ptr<core::DescriptionComponent> descriptionComponent;
  std::shared_ptr<core::PictureComponent> pictureComponent;
  std::shared_ptr<GameEventSettings> settings;
  std::shared_ptr<RestrictionsSettings> restrictions;
  std::shared_ptr<StoryComponent> story;
  std::vector<std::shared_ptr<GameEventInstance>> instances;
};

}  // namespace project
