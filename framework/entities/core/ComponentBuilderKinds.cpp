/*
 * Maps a component alias to a factory for its builder, so that a builder can be made from the
 * alias alone. Registrars wait in a list until the first Get, which fills the single table with
 * the framework's builders and then runs each waiting registrar against it. From then on the list
 * takes no new registrar, and Make answers from the finished table.
 */
#include "framework/entities/core/ComponentBuilderKinds.h"

#include <algorithm>
#include <vector>

#include "framework/entities/core/AnotherTestComponentBuilder.h"
#include "framework/entities/core/DimensionNameText.h"
#include "framework/entities/core/InitializedComponentBuilder.h"
#include "framework/entities/core/PictureComponentBuilder.h"
#include "framework/entities/core/SceneObjectLinkComponentBuilder.h"
#include "framework/entities/core/TemplateComponentBuilder.h"
#include "framework/entities/core/TestComponentBuilder.h"
#include "framework/entities/core/TypeComponentBuilder.h"
#include "platform/core/Exceptions.h"

namespace core {

namespace {

// A function-local static is made on first use, so a registrar can be added during static
// initialization, whatever the order of the source files.
std::vector<ComponentBuilderKinds::Registrar>& Registrars() {
  static std::vector<ComponentBuilderKinds::Registrar> registrars;
  return registrars;
}

bool& Built() {
  static bool built = false;
  return built;
}

void AddFrameworkBuilders(ComponentBuilderKinds& kinds) {
  kinds.Add<TypeComponentBuilder>();
  kinds.Add<InitializedComponentBuilder>();
  kinds.Add<PictureComponentBuilder>();
  kinds.Add<TemplateComponentBuilder>();
  kinds.Add<SceneObjectLinkComponentBuilder>();
  kinds.Add<TestComponentBuilder>();
  kinds.Add<AnotherTestComponentBuilder>();
}

}  // namespace

void ComponentBuilderKinds::AddRegistrar(Registrar registrar) {
  auto& registrars = Registrars();
  // Checked before Built, so adding a known registrar again is ignored even once the table is
  // made.
  if (std::find(registrars.begin(), registrars.end(), registrar) != registrars.end()) return;
  if (Built()) throw platform::InvalidOperationException("Builder registrars must be added before the builders are first used");
  registrars.push_back(registrar);
}

const ComponentBuilderKinds& ComponentBuilderKinds::Get() {
  static ComponentBuilderKinds kinds;
  if (!Built()) {
    // Set before the registrars run: one that tries to add a new registrar then raises instead of
    // growing the vector this loop is walking.
    Built() = true;
    AddFrameworkBuilders(kinds);
    for (Registrar registrar : Registrars()) registrar(kinds);
  }
  return kinds;
}

void ComponentBuilderKinds::Add(TypeAlias componentAlias, Factory factory) {
  if (factories_.contains(componentAlias))
    throw platform::DuplicateKeyException("A second builder of the component " + ToString(componentAlias));
  factories_.emplace(componentAlias, std::move(factory));
}

std::shared_ptr<ComponentBuilder> ComponentBuilderKinds::Make(TypeAlias componentAlias) const {
  const auto found = factories_.find(componentAlias);
  return found == factories_.end() ? nullptr : found->second();
}

}  // namespace core
