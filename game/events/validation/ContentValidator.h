#pragma once

#include <string>
#include <vector>

#include "game/events/validation/DataFilesCheck.h"

namespace core {
class AssetSystem;
class EntityBuilder;
class LocalizationSource;
}  // namespace core

namespace project {

class DesignerRecord;
class GameEventCatalogCheck;

// Checks the designer data the way the game reads it, for the rules the loader cannot refuse on its
// own: first every file of the data folder as text (DataFilesCheck: a file that does not parse is
// all that is then told; keys written twice in an object; every text key found among the English
// texts), then every asset of the database is read through the asset system (each error its reading logs, an
// unknown kind or field, a reference that leads nowhere, is a problem), then each designer record it
// holds is asked for the rules its kind states (CheckData), the ids a blueprint names (starting
// relatives, relation kinds, the hero's blueprint, a problem's buffs) must lead to blueprints of their
// kind, the hero's blueprint names a race and at least one starting character and the avatar sets
// offer its race to both genders, salary kinds sit only
// in a vacancy's yearly effects, and the events a problem, a curse or a vacancy launches carry the
// effect that acts on it (GameEventCatalogCheck), and a stat condition tests a stat its entities can
// hold (StatHolders). Each problem names the asset.
class ContentValidator {
 public:
  static std::vector<std::string> CheckDatabase(core::AssetSystem& assets);
  static void CheckBlueprint(const core::EntityBuilder& blueprint, const std::string& where, std::vector<std::string>& problems);
  static void CheckRecord(const DesignerRecord& record, const std::string& where, std::vector<std::string>& problems);
  // Each used key must be one of the English texts (the source LocalizationSettings names for English),
  // which list each key once.
  static void CheckTextKeys(const std::vector<DataFilesCheck::TextKeyUse>& uses, core::AssetSystem& assets, std::vector<std::string>& problems);
  static void CheckTextKeys(const std::vector<DataFilesCheck::TextKeyUse>& uses, const core::LocalizationSource& english,
                            const std::string& englishId, std::vector<std::string>& problems);
  // Hero creation gives the hero the first avatar set of its blueprint's race and the chosen gender:
  // the sets must offer one to a male and one to a female hero of that race.
  static void CheckHeroAvatars(const std::string& heroId, const std::vector<std::string>& avatarIds, const std::string& where,
                               std::vector<std::string>& problems);
  // Takes the blueprint's event settings and event catalog for the rules that need every event.
  static void AddToCatalog(const core::EntityBuilder& blueprint, const std::string& where, GameEventCatalogCheck& catalog);
};

}  // namespace project
