/*
 * Collects registrar functions and runs them once, at the first Get, to fill the single table from
 * which a kind name makes a component on an object. After that first Get new registrars are
 * refused.
 */
#include "platform/engine/assets/SceneComponentKinds.h"

#include <algorithm>
#include <vector>

#include "platform/core/Exceptions.h"

namespace platform {

namespace {

std::vector<SceneComponentKinds::Registrar>& Registrars() {
  static std::vector<SceneComponentKinds::Registrar> registrars;
  return registrars;
}

bool& Built() {
  static bool built = false;
  return built;
}

}  // namespace

void SceneComponentKinds::AddRegistrar(Registrar registrar) {
  auto& registrars = Registrars();
  // Looked up before the built check, so a repeat of a known registrar changes nothing even after
  // the build.
  if (std::find(registrars.begin(), registrars.end(), registrar) != registrars.end()) return;
  if (Built())
    throw InvalidOperationException("Scene component registrars must be added before the kinds are first used");
  registrars.push_back(registrar);
}

const SceneComponentKinds& SceneComponentKinds::Get() {
  static SceneComponentKinds kinds;
  if (!Built()) {
    // Set before the registrars run, so one that adds a new registrar throws instead of growing
    // the list being walked.
    Built() = true;
    for (Registrar registrar : Registrars()) registrar(kinds);
  }
  return kinds;
}

void SceneComponentKinds::Add(std::string kind, Factory factory) {
  if (Contains(kind)) throw DuplicateKeyException("The scene component kind " + kind + " is added twice");
  factories_.emplace(std::move(kind), std::move(factory));
}

std::shared_ptr<EngineComponent> SceneComponentKinds::AddTo(SceneObject& object, std::string_view kind) const {
  const auto found = factories_.find(kind);
  return found == factories_.end() ? nullptr : found->second(object);
}

}  // namespace platform
