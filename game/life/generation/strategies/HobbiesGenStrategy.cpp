/*
 * Draws a number of hobbies, then that many entries of the hobbies manager's list, stored as
 * positions and not as ids.
 */
#include "game/life/generation/strategies/HobbiesGenStrategy.h"

#include <algorithm>
#include <numeric>

#include "framework/foundation/utilities/ArrayExtensions.h"
#include "game/life/GameManagers.h"
#include "game/life/generation/GenerationDraws.h"
#include "game/life/traits/CharacterHobbiesComponent.h"
#include "game/life/traits/HobbiesManager.h"

namespace project {

void HobbiesGenStrategy::OnGenerate(core::Entity& entity, const core::EntityPtr&) {
  const auto hobbies = GameManagers::Find<HobbiesManager>();
  // IntInclusive returns the minimum when the maximum is not above it, so a minimum of -2 with a
  // maximum of -5 gives -2, raised here to 0.
  const int count = std::max(0, GenerationDraws::IntInclusive(minHobbies, maxHobbies));
  std::vector<std::int32_t> indexes(hobbies ? hobbies->Hobbies().size() : 0);
  std::iota(indexes.begin(), indexes.end(), 0);
  entity.GetOrAdd<CharacterHobbiesComponent>()->chosenHobbiesIndexes = core::ArrayExtensions::ChooseRandomElements(indexes, count);
}

// Only reports problems; generation still runs on such data, and 3 to 1 asks for 3 hobbies.
void HobbiesGenStrategy::CheckData(std::vector<std::string>& problems) const {
  if (minHobbies > maxHobbies) problems.push_back("minHobbies above maxHobbies");
  if (minHobbies < 0) problems.push_back("a negative minHobbies");
}

}  // namespace project
