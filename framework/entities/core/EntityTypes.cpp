/*
 * Fills the type registry with the framework's records and components, and sets the tests that
 * decide which aliases count as entity types, controllers or components. UseEntityTypes does not
 * add types itself: it hands over function pointers, and RegisterEntityTypes and the scene
 * component registrar do the adding when they are called with their registry.
 */
#include "framework/entities/core/EntityTypes.h"

#include "framework/entities/controllers/MainController.h"
#include "framework/entities/controllers/SceneObjectId.h"
#include "framework/entities/core/AnotherTestComponent.h"
#include "framework/entities/core/BlueprintComponent.h"
#include "framework/entities/core/ComponentsStructure.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/core/EntityArgs.h"
#include "framework/entities/core/EntityId.h"
#include "framework/entities/core/InitializedComponent.h"
#include "framework/entities/core/InterruptionComponent.h"
#include "framework/entities/core/LockComponent.h"
#include "framework/entities/core/PictureComponent.h"
#include "framework/entities/core/ProcessArgs.h"
#include "framework/entities/core/ProcessArgsComponent.h"
#include "framework/entities/core/SceneObjectLinkComponent.h"
#include "framework/entities/core/TemplateComponent.h"
#include "framework/entities/core/TestComponent.h"
#include "framework/entities/core/TypeComponent.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/EntityManager.h"
#include "framework/entities/messages/MessageTypes.h"
#include "framework/entities/references/ReferenceTypes.h"
#include "framework/foundation/registry/RestrictAlias.h"
#include "framework/foundation/registry/TypeUtilities.h"
#include "platform/engine/assets/SceneComponentKinds.h"

namespace core {

void RegisterEntityTypes(TypeRegistry& registry) {
  registry.Add<Entity>();
  registry.Add<EntityId>();
  registry.Add<EntityArgs>();
  registry.Add<ComponentsStructure>();
  registry.Add<TypeComponent>();
  registry.Add<BlueprintComponent>();
  registry.Add<LockComponent>();
  registry.Add<InterruptionComponent>();
  registry.Add<ProcessArgs>();
  registry.Add<ProcessArgsComponent>();
  registry.Add<TestComponent>();
  registry.Add<AnotherTestComponent>();
  registry.Add<InitializedComponent>();
  registry.Add<SceneObjectLinkComponent>();
  registry.Add<PictureComponent>();
  registry.Add<TemplateComponent>();
  registry.Add<Dimension>();
  registry.Add<EntityManager>();
  // Messages and references keep their own lists; calling them here lets the one registrar cover
  // them too.
  RegisterMessageTypes(registry);
  RegisterReferenceTypes(registry);
}

namespace {
// The kind goes by this text, which does not follow a rename of the class.
void RegisterEntitySceneComponents(platform::SceneComponentKinds& kinds) { kinds.Add<SceneObjectId>("SceneObjectId"); }
}  // namespace

void UseEntityTypes() {
  // The registry is not at hand here, so the function is passed on to be called with it.
  TypeUtilities::AddRegistrar(&RegisterEntityTypes);
  // Entity types are the main controllers; the other controllers are the plain ones.
  RestrictAlias::SetMembership(RestrictAlias::List::EntityTypes, &RestrictAlias::DerivedFrom<MainController>);
  // MainController, the second argument, is the branch left out, which keeps this list apart from
  // the entity types above.
  RestrictAlias::SetMembership(RestrictAlias::List::Controllers, &RestrictAlias::DerivedFrom<EntityController, MainController>);
  // No branch is left out here: a class derived from Component belongs to the list.
  RestrictAlias::SetMembership(RestrictAlias::List::Components, &RestrictAlias::DerivedFrom<Component>);
  platform::SceneComponentKinds::AddRegistrar(&RegisterEntitySceneComponents);
}

}  // namespace core
