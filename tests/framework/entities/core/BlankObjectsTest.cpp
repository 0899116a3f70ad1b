/*
 * Fills a registry with the foundation and entity types and hands it to ExpectEveryClassBlank,
 * along with one predicate for each class in the list. A predicate receives a const object and
 * answers whether its readable state is blank: numbers at zero, flags off, names and containers
 * empty, pointers null, enumerators at their blank value. The predicates do not make the objects
 * themselves; they only judge what they are given. When a listed class gains a member that loading
 * fills, its predicate needs a matching condition, or a leftover default in that member passes
 * unnoticed.
 */
#include <gtest/gtest.h>

#include "framework/entities/controllers/MainController.h"
#include "framework/entities/core/AnotherTestComponent.h"
#include "framework/entities/core/BlueprintComponent.h"
#include "framework/entities/core/ComponentsStructure.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/core/EntityArgs.h"
#include "framework/entities/core/EntityTypes.h"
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
#include "framework/entities/messages/DisposableController.h"
#include "framework/entities/messages/RxController.h"
#include "framework/entities/references/EntityPick.h"
#include "framework/entities/references/EntityReference.h"
#include "framework/entities/references/MultiReferencesComponent.h"
#include "framework/entities/references/ObjectReferences.h"
#include "framework/entities/references/ReferencesComponent.h"
#include "framework/foundation/FoundationTypes.h"
#include "framework/foundation/serialization/SerializationContext.h"
#include "tests/support/BlankForms.h"

namespace core::testing {
namespace {

using testsupport::BlankFormOf;

// The loaders fill blank objects and rely on nothing being there before: a default left in (a
// first-time flag, a guid counter, a made sub-record) would survive into the loaded state.
TEST(BlankObjectsTest, EveryFoundationAndEntityClassIsMadeBlank) {
  // The registry is local to this test and starts without the entity and foundation types, so both
  // calls below have to run before it is passed on.
  TypeRegistry registry;
  RegisterFoundationTypes(registry);
  RegisterEntityTypes(registry);
  // A predicate folds its conditions into one bool, so a false answer points to the class and not
  // to the member. To find the member, the conditions have to be tried one by one.
  testsupport::ExpectEveryClassBlank(
      registry,
      {
          BlankFormOf<SerializationContext>([](const SerializationContext& c) {
            return c.serializationIntention == SerializationIntention::Default && c.version == 0 &&
                   !c.AdditionalContext().has_value();
          }),
          BlankFormOf<Entity>([](const Entity& e) {
            // The entity's own component store is not looked at here. ComponentsStructure has a
            // separate predicate that wants capacity 0 as well as size 0, which differs from an
            // Entity made by its default constructor, whose store starts with capacity 30.
            return e.Guid() == 0 && e.GetDimensionName() == DimensionName::None && !e.IsUnique();
          }),
          BlankFormOf<EntityId>([](const EntityId& id) { return id.IsEmpty(); }),
          BlankFormOf<EntityArgs>([](const EntityArgs& a) { return a.target.IsEmpty(); }),
          BlankFormOf<ComponentsStructure>([](const ComponentsStructure& s) { return s.Size() == 0 && s.Capacity() == 0; }),
          BlankFormOf<TypeComponent>([](const TypeComponent& c) { return c.alias == TypeAlias::None; }),
          BlankFormOf<BlueprintComponent>([](const BlueprintComponent& c) { return c.blueprintName.empty(); }),
          BlankFormOf<LockComponent>([](const LockComponent& c) { return c.lockSource.IsEmpty(); }),
          BlankFormOf<InterruptionComponent>([](const InterruptionComponent& c) { return c.interruptionContext.empty(); }),
          BlankFormOf<ProcessArgs>([](const ProcessArgs& a) { return !a.IsSuccess() && a.Message().empty(); }),
          BlankFormOf<ProcessArgsComponent>([](const ProcessArgsComponent& c) { return c.processArgs == nullptr; }),
          BlankFormOf<TestComponent>([](const TestComponent& c) {
            return c.testString.empty() && c.testInt == 0 && c.refAlias == TypeAlias::None;
          }),
          BlankFormOf<AnotherTestComponent>([](const AnotherTestComponent& c) {
            return c.anotherTestFloatt == 0.0f && c.restrictTest == TypeAlias::None;
          }),
          BlankFormOf<InitializedComponent>([](const InitializedComponent& c) {
            // The blank value of mode is Custom, not an enumerator called None, so a change to the
            // order or values of that enum can break this condition.
            return !c.firstTimeInitialization && c.initializedControllers.empty() && !c.involveSceneObject &&
                   c.mode == SceneObjectInitializationMode::Custom;
          }),
          BlankFormOf<SceneObjectLinkComponent>([](const SceneObjectLinkComponent& c) {
            return c.typeAlias == TypeAlias::None && c.number == 0;
          }),
          BlankFormOf<PictureComponent>([](const PictureComponent& c) {
            // Three separate conditions, because a null picture says nothing about the flag or the
            // list of several pictures.
            return c.picture == nullptr && !c.HasSeveralPictures() && c.Pictures().empty();
          }),
          BlankFormOf<TemplateComponent>([](const TemplateComponent& c) { return c.templateObject == nullptr; }),
          BlankFormOf<Dimension>([](const Dimension& d) {
            // Bindings must be a null pointer; an existing but empty bindings object would count
            // as a made sub-record and fail.
            return d.GetDimensionName() == DimensionName::None && d.Bindings() == nullptr;
          }),
          BlankFormOf<EntityManager>([](const EntityManager& m) { return m.EntitiesCount() == 0 && m.EntityIdCounter() == 0; }),
          BlankFormOf<RxController>([](const RxController& c) {
            // Capacity is compared, not size, so storage reserved for notifiers in advance fails
            // the check even while no notifier is registered.
            return c.GetEntity() == nullptr && !c.IsDisposed() && c.NotifiersCapacity() == 0;
          }),
          BlankFormOf<DisposableController>([](const DisposableController& c) {
            return c.GetEntity() == nullptr && !c.IsDisposed();
          }),
          BlankFormOf<EntityReference>([](const EntityReference& r) {
            return r.context == TypeAlias::None && r.entityId.IsEmpty();
          }),
          BlankFormOf<EntityPick>([](const EntityPick& p) {
            // The pick is blank when both its enums are None, its specific flag is off, its id is
            // empty and no strategy object has been made for it.
            return p.pickType == PickType::None && p.refContext == TypeAlias::None && !p.specific && p.entityId.IsEmpty() &&
                   p.strategy == nullptr;
          }),
          BlankFormOf<ReferencesComponent>([](const ReferencesComponent& c) { return c.references.empty(); }),
          BlankFormOf<MultiReferencesComponent>([](const MultiReferencesComponent& c) { return c.Entries().empty(); }),
          BlankFormOf<ObjectReferences>([](const ObjectReferences& c) { return c.References().empty(); }),
      });
}

}  // namespace
}  // namespace core::testing
