/*
 * Exercises the per-entity message hub that carries component changes and other messages. A stream
 * is found by alias and is tied to one element type, and it may replay the current component to
 * each new subscriber. Subscribing creates the hub on demand, while publishing never does. A
 * disabled hub stays dead, and the entity gets a new one the next time a hub is requested.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/entities/controllers/ECF.h"
#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/BlueprintComponent.h"
#include "framework/entities/core/BlueprintLookup.h"
#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "framework/entities/messages/RxController.h"
#include "platform/core/Exceptions.h"
#include "tests/framework/entities/EntityTestComponents.h"
#include "tests/framework/entities/WorldWithBrokers.h"

namespace core::testing {
namespace {

// A message of its own class, keyed by whatever alias it is given.
class AliasedMessage final : public ITypeAlias {
 public:
  // The alias is chosen per instance, so a single class can address many different streams of the
  // hub.
  AliasedMessage(TypeAlias alias, int value) : alias(alias), value(value) {}
  TypeAlias GetTypeAlias() const override { return alias; }
  TypeAlias alias;
  int value;
};

using HubTest = WorldWithBrokers;

struct NotifyCurrentCase {
  std::string name;
  bool hasComponent;
  bool fromBlueprint;
  bool notifyCurrent;
  // The number of messages each subscriber gets from Subscribe itself, before anything is
  // published.
  int heardAtSubscription;
};

TEST_F(HubTest, OnChangedReplaysTheCurrentComponentOnlyWhenAskedAndPresent) {
  const std::vector<NotifyCurrentCase> cases{
      {"present, asked", true, false, true, 1},
      {"present, not asked", true, false, false, 0},
      {"absent, asked", false, false, true, 0},
      {"read-only component of the blueprint, asked", true, true, true, 1},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    const EntityPtr entity = AddedEntity(TypeAlias::Npc);
    auto blueprint = std::make_shared<FakeBlueprint>();
    // The finder ignores the id and returns this case's blueprint, so the entity only needs some
    // BlueprintComponent to reach it.
    BlueprintLookup::SetFinder([blueprint](const std::string&) { return blueprint; });
    std::shared_ptr<Component> component;
    TypeAlias alias = ProbeComponent::Alias;
    if (testCase.fromBlueprint) {
      alias = SharedSettingsProbe::Alias;
      // The component is put on the blueprint only. The entity refers to it by blueprint id, and
      // the replay must deliver this very object.
      component = blueprint->components.emplace_back(std::make_shared<SharedSettingsProbe>());
      entity->AddOrReplace(std::make_shared<BlueprintComponent>("settings"));
    } else if (testCase.hasComponent) {
      component = entity->AddOrReplace(std::make_shared<ProbeComponent>(7));
    }

    // The element type is the base class and the alias is given separately, which lets one loop
    // cover two component classes.
    const auto changes = EcsReactiveExtensions::OnChanged<Component>(*entity, alias, testCase.notifyCurrent);
    std::vector<std::shared_ptr<Component>> first;
    std::vector<std::shared_ptr<Component>> second;
    std::vector<EntityPtr> entities;
    changes.Subscribe([&](const Changed<Component>& message) {
      first.push_back(message.component);
      entities.push_back(message.entity);
    });
    // The replay is made for each subscriber as it subscribes.
    changes.Subscribe([&](const Changed<Component>& message) { second.push_back(message.component); });
    EXPECT_EQ(static_cast<int>(first.size()), testCase.heardAtSubscription);
    EXPECT_EQ(static_cast<int>(second.size()), testCase.heardAtSubscription);
    if (testCase.heardAtSubscription == 1) {
      EXPECT_EQ(first.front(), component);
      EXPECT_EQ(entities.front(), entity);
    }

    // In the absent case a new component is published that was never added to the entity.
    // Publishing delivers what it is given and does not look it up.
    const auto published = component ? component : std::make_shared<ProbeComponent>(8);
    EcsReactiveExtensions::PublishChanged(published, *entity);
    // The published change comes on top of any replay: 1 + 1 = 2 messages in the replaying cases
    // and 0 + 1 = 1 in the others.
    ASSERT_EQ(static_cast<int>(first.size()), testCase.heardAtSubscription + 1);
    EXPECT_EQ(first.back(), published);
    EXPECT_EQ(entities.back(), entity);
    // Reset for each case, so the next one does not find the blueprint of the last.
    BlueprintLookup::SetFinder(nullptr);
  }
}

TEST_F(HubTest, ChangesAreKeyedByTheComponentsOwnAliasAndTheRegisteredAliasOfTheClass) {
  const EntityPtr entity = AddedEntity(TypeAlias::Npc);
  const auto probe = entity->AddOrReplace(std::make_shared<ProbeComponent>(1));
  int probeChanges = 0;
  int namedChanges = 0;
  EcsReactiveExtensions::OnChanged<ProbeComponent>(*entity).Subscribe([&](const Changed<ProbeComponent>&) { ++probeChanges; });
  EcsReactiveExtensions::OnChanged<NamedProbeComponent>(*entity).Subscribe(
      [&](const Changed<NamedProbeComponent>&) { ++namedChanges; });

  // The cast makes the published element type ProbeComponent, the type this stream was opened
  // with. Publishing under another element type for the same alias would throw.
  EcsReactiveExtensions::PublishChanged(std::static_pointer_cast<ProbeComponent>(probe), *entity);
  EXPECT_EQ(probeChanges, 1);
  EXPECT_EQ(namedChanges, 0);
}

TEST_F(HubTest, PublishingToAnEntityNobodyListensToMakesNoHub) {
  const EntityPtr entity = AddedEntity(TypeAlias::Npc);
  EcsReactiveExtensions::PublishChanged(std::make_shared<ProbeComponent>(1), *entity);
  EcsReactiveExtensions::PublishMessage(*entity, AliasedMessage(TypeAlias::Timer, 1));
  EcsReactiveExtensions::PublishPreDestroy(*entity);
  EXPECT_EQ(EcsReactiveExtensions::GetExistingRx(*entity), nullptr);
  // Stronger than the hub check above: three kinds of publishing left no controller at all on the
  // entity.
  EXPECT_FALSE(EntityBindingsUtility::GetAllControllersExceptMain(*entity).has_value());
}

TEST_F(HubTest, AHubGrowsPastItsFirstTwentyAliasesAndServesEveryOne) {
  const EntityPtr entity = AddedEntity(TypeAlias::Npc);
  const auto hub = EcsReactiveExtensions::GetOrCreateRx(*entity);
  EXPECT_EQ(hub->NotifiersCapacity(), RxController::InitialCapacity);
  // One slot per alias, so a message that reaches the wrong stream shows up in the wrong slot.
  std::vector<int> heard(21, 0);
  // Subscribed in descending alias order, so every insertion lands in front of the others.
  for (int i = 20; i >= 0; --i)
    EcsReactiveExtensions::OnMessage<AliasedMessage>(*entity, static_cast<TypeAlias>(40000 + i))
        .Subscribe([&heard, i](const AliasedMessage& message) { heard[static_cast<std::size_t>(i)] += message.value; });
  EXPECT_GT(hub->NotifiersCapacity(), RxController::InitialCapacity);
  // Each alias gets its own value: 40000 receives 1 and 40020 receives 21. A lost, doubled or
  // misrouted message therefore changes at least one sum.
  for (int i = 0; i <= 20; ++i) EcsReactiveExtensions::PublishMessage(*entity, AliasedMessage(static_cast<TypeAlias>(40000 + i), i + 1));
  for (int i = 0; i <= 20; ++i) EXPECT_EQ(heard[static_cast<std::size_t>(i)], i + 1) << "alias " << 40000 + i;
}

TEST_F(HubTest, OneAliasServesOneElementType) {
  const EntityPtr entity = AddedEntity(TypeAlias::Npc);
  // Nobody subscribes here. Asking for the stream is enough to fix the element type of the alias.
  EcsReactiveExtensions::OnMessage<AliasedMessage>(*entity, TypeAlias::Timer);
  EXPECT_THROW(EcsReactiveExtensions::OnChanged<ProbeComponent>(*entity, TypeAlias::Timer), platform::InvalidCastException);

  // The stream is opened for the base class Component, so publishing a ProbeComponent under its
  // own type does not match it, although the class derives from Component.
  EcsReactiveExtensions::OnChanged<Component>(*entity, ProbeComponent::Alias);
  // Publishing the same alias with another element type is refused as loudly.
  EXPECT_THROW(EcsReactiveExtensions::PublishChanged(std::make_shared<ProbeComponent>(1), *entity), platform::InvalidCastException);
}

TEST_F(HubTest, ADisabledHubRefusesListenersAndADisabledEntityGetsANewOne) {
  const auto main = ECF::CreateWithNewEntity<QuietMainController>();
  Entity& entity = *main->GetEntity();
  // Kept by the test so that the hub can still be called after the entity has let it go.
  const auto hub = EcsReactiveExtensions::GetOrCreateRx(entity);
  int heard = 0;
  EcsReactiveExtensions::OnMessage<AliasedMessage>(entity, TypeAlias::Timer).Subscribe([&](const AliasedMessage&) { ++heard; });

  main->Disable();
  EXPECT_TRUE(hub->IsDisposed());
  EXPECT_EQ(EcsReactiveExtensions::GetExistingRx(entity), nullptr);
  try {
    // Asking a finished hub for a stream throws, because a subscriber would otherwise wait for
    // messages that can never come.
    hub->ReceiveGeneric<AliasedMessage>(TypeAlias::Timer);
    ADD_FAILURE() << "a disabled hub handed out a stream";
  } catch (const platform::ObjectDisposedException& error) {
    EXPECT_STREQ(error.what(), "RxController");
  }
  // Publishing to the same finished hub is quietly ignored, unlike asking for a stream. Late
  // senders need no check of their own.
  hub->PublishGeneric(AliasedMessage(TypeAlias::Timer, 1));
  EXPECT_EQ(heard, 0);

  const auto renewed = EcsReactiveExtensions::GetOrCreateRx(entity);
  EXPECT_NE(renewed, hub);
  EXPECT_FALSE(renewed->IsDisposed());
  EcsReactiveExtensions::PublishMessage(entity, AliasedMessage(TypeAlias::Timer, 1));
  // The old listener is not carried over to the new hub, so a message sent through the entity
  // passes it by.
  EXPECT_EQ(heard, 0);
}

TEST_F(HubTest, ControllerFormsActOnTheControllersEntity) {
  const auto main = ECF::CreateWithNewEntity<QuietMainController>();
  int heard = 0;
  EcsReactiveExtensions::OnMessage<AliasedMessage>(*main, TypeAlias::Timer).Subscribe([&](const AliasedMessage& m) { heard += m.value; });
  EcsReactiveExtensions::PublishMessage(*main, AliasedMessage(TypeAlias::Timer, 3));
  EcsReactiveExtensions::PublishMessage(*main->GetEntity(), AliasedMessage(TypeAlias::Timer, 4));
  // 3 sent through the controller plus 4 sent through its entity: both forms reach the same
  // stream.
  EXPECT_EQ(heard, 7);

  // This controller was never given an entity, so there is no hub to act on and the call is
  // refused as a bad argument.
  const QuietMainController detached;
  EXPECT_THROW(EcsReactiveExtensions::OnChanged<ProbeComponent>(detached), platform::ArgumentException);
  EXPECT_THROW(EcsReactiveExtensions::OnPreDestroy(detached), platform::ArgumentException);
}

}  // namespace
}  // namespace core::testing
