#include "framework/entities/controllers/SceneObjectLookup.h"

namespace core {

namespace {
SceneObjectLookup::Finder& CurrentFinder() {
  static SceneObjectLookup::Finder finder;
  return finder;
}
}  // namespace

SceneObjectPtr SceneObjectLookup::Find(std::int32_t sceneObjectId) {
  return CurrentFinder() ? CurrentFinder()(sceneObjectId) : nullptr;
}

void SceneObjectLookup::SetFinder(Finder finder) { CurrentFinder() = std::move(finder); }

}  // namespace core
