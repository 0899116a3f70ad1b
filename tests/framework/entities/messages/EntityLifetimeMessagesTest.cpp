/*
 * Checks what happens to subscriptions, streams and bound disposables when an entity is disabled
 * or destroyed. Listeners subscribe through a hub that lives on the entity. Disabling sends the
 * pre-destroy message first, then disposes what was bound to the entity, and then disposes the
 * hub. Several tests compare the shared LifecycleEvents log, which has to be cleared after the
 * setup so that it holds only the events under test.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/entities/controllers/ECF.h"
#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/messages/DisposableController.h"
#include "framework/entities/messages/EcsDisposableExtensions.h"
#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "platform/reactive/Disposables.h"
#include "tests/framework/entities/EntityTestComponents.h"
#include "tests/framework/entities/WorldWithBrokers.h"

namespace core::testing {
namespace {

using Events = std::vector<std::string>;

class EntityLifetimeTest : public WorldWithBrokers {
 public:
  std::shared_ptr<QuietMainController> Main() { return ECF::CreateWithNewEntity<QuietMainController>(); }

  // Announces a change of the entity's probe component.
  static void Touch(Entity& entity) {
    // The component is created on the first call if the entity has none. No value is modified:
    // publishing is what counts as the change.
    EcsReactiveExtensions::PublishChanged(entity.GetOrAdd<ProbeComponent>(), entity);
  }
  static platform::Observable<Changed<ProbeComponent>> Changes(Entity& entity) {
    return EcsReactiveExtensions::OnChanged<ProbeComponent>(entity);
  }
};

TEST_F(EntityLifetimeTest, EachPreDestroyListenerHearsTheMainControllerOnceThenTheEnd) {
  const auto main = Main();
  // The callbacks capture these locals by reference, so the entity is disabled while they are
  // still in scope.
  std::vector<MainControllerPtr> heard;
  int completions = 0;
  for (int i = 0; i < 2; ++i)
    EcsReactiveExtensions::OnPreDestroy(*main).Subscribe([&](const MainControllerPtr& controller) { heard.push_back(controller); },
                                                         [&] { ++completions; });
  main->Disable();
  main->Disable();
  // The two entries come from two listeners that heard one message each. The second Disable adds
  // neither a message nor a completion.
  EXPECT_EQ(heard, (std::vector<MainControllerPtr>{main, main}));
  EXPECT_EQ(completions, 2);
}

TEST_F(EntityLifetimeTest, AnEntityWithoutMainControllerSendsPreDestroyWithNothingAndLeaves) {
  const EntityPtr entity = AddedEntity(TypeAlias::Npc);
  std::vector<PreDestroy<IMainController>> heard;
  // This form subscribes on the entity and delivers the whole message, whereas the controller form
  // delivers only the main controller. It is the form that works when no main controller exists.
  EcsReactiveExtensions::OnPreDestroy(*entity).Subscribe([&](const PreDestroy<IMainController>& message) { heard.push_back(message); });
  entity->Disable();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].entity, entity);
  // The message is still sent without a main controller. Receivers of this form must therefore
  // expect a null destroyable and rely on the entity field.
  EXPECT_EQ(heard[0].destroyable, nullptr);
  EXPECT_EQ(game->GetEntityById(entity->Guid()), nullptr);
  // Disabling also removes the hub from the entity, so the lookup finds nothing and does not
  // return a disposed hub.
  EXPECT_EQ(EcsReactiveExtensions::GetExistingRx(*entity), nullptr);
}

TEST_F(EntityLifetimeTest, BoundSubscriptionsEndBeforeTheHubAndAfterPreDestroy) {
  const auto main = Main();
  Entity& entity = *main->GetEntity();
  // The local pointer and the capture below keep the hub object alive after the entity drops it,
  // so its disposed state can still be read.
  const auto hub = EcsReactiveExtensions::GetOrCreateRx(entity);
  EntityBindingsUtility::CreateController<FirstProbeController>(entity);  // priority 50, records "first.Disable"
  EcsReactiveExtensions::OnPreDestroy(*main).Subscribe([](const MainControllerPtr&) { Record("listener", "PreDestroy"); });
  EcsDisposableExtensions::AddToEntity(platform::Disposables::Create([hub] {
                                         Record("subscription", hub->IsDisposed() ? "DisposedAfterHub" : "Disposed");
                                       }),
                                       entity);
  // Creating the controllers may already have recorded events, and the expectation covers only
  // what Disable causes.
  LifecycleEvents().clear();
  main->Disable();
  // The bound subscription reports "Disposed" and not "DisposedAfterHub", which proves that it
  // ended while the hub was still working. The other controller is disabled only after both.
  EXPECT_EQ(LifecycleEvents(), (Events{"listener.PreDestroy", "subscription.Disposed", "first.Disable"}));
  EXPECT_TRUE(hub->IsDisposed());
}

TEST_F(EntityLifetimeTest, SubscriptionsEndWithTheirEntityAndReleaseWhatTheyCaptured) {
  const auto main = Main();
  Entity& entity = *main->GetEntity();
  // Each token is moved into a callback below, which makes that callback its only owner. The weak
  // pointer then expires exactly when the callback is destroyed.
  auto boundToken = std::make_shared<int>(0);
  auto unboundToken = std::make_shared<int>(0);
  const std::weak_ptr<int> bound = boundToken;
  const std::weak_ptr<int> unbound = unboundToken;
  int boundCalls = 0;
  int unboundCalls = 0;
  EcsDisposableExtensions::AddToMain(
      Changes(entity).Subscribe([&boundCalls, token = std::move(boundToken)](const Changed<ProbeComponent>&) { ++boundCalls; }), main);
  // The handle is kept on purpose: holding it must not keep the callback or its captures alive
  // once the hub is gone.
  const platform::Disposable unboundHandle =
      Changes(entity).Subscribe([&unboundCalls, token = std::move(unboundToken)](const Changed<ProbeComponent>&) { ++unboundCalls; });
  Touch(entity);
  EXPECT_EQ(boundCalls, 1);
  EXPECT_EQ(unboundCalls, 1);

  main->Disable();
  // Nothing keeps the callbacks: the bound one was disposed, the other went with the hub's subjects.
  EXPECT_TRUE(bound.expired());
  // This subscription was bound to nothing, so its capture can only have been released by the end
  // of the hub itself.
  EXPECT_TRUE(unbound.expired());
  // A new listener makes a new hub; the old subscribers are not on it.
  Changes(entity).Subscribe([](const Changed<ProbeComponent>&) {});
  Touch(entity);
  // Both counters stay at 1, although the entity has a working hub again and another change was
  // published on it.
  EXPECT_EQ(boundCalls, 1);
  EXPECT_EQ(unboundCalls, 1);
  unboundHandle->Dispose();  // safe on a subject that is gone
}

TEST_F(EntityLifetimeTest, AKeptReplayStreamDoesNotKeepItsEntityAlive) {
  auto main = Main();
  // A weak pointer is used because a strong one would itself keep the entity alive and spoil the
  // check.
  const std::weak_ptr<Entity> entity = main->GetEntity();
  main->GetEntity()->GetOrAdd<ProbeComponent>();
  // The stream is asked to replay the current component, so it has to find the entity again at
  // subscription time. It must do that without owning it.
  const auto replaying = EcsReactiveExtensions::OnChanged<ProbeComponent>(*main->GetEntity(), true);
  main->Disable();
  main->DestroyEntity();
  // This drops the test's last strong reference to the controller, and with it the path to the
  // entity.
  main.reset();
  EXPECT_TRUE(entity.expired());
  int replayed = 0;
  replaying.Subscribe([&](const Changed<ProbeComponent>&) { ++replayed; });
  // With the entity gone there is no current component to replay, so a late subscriber hears
  // nothing and nothing is thrown.
  EXPECT_EQ(replayed, 0);
}

struct DeliveryCase {
  std::string name;
  // Subscribes three handlers "a", "b", "c" on the entity's changes, with whatever they do during a
  // delivery; the test then publishes two changes.
  std::function<void(EntityLifetimeTest&, const std::shared_ptr<QuietMainController>&)> subscribe;
  // The events recorded over both changes together, in order of delivery.
  Events expected;
};

TEST_F(EntityLifetimeTest, HandlersMaySubscribeDisposeAndDestroyDuringADelivery) {
  const std::vector<DeliveryCase> cases{
      {"a handler disposes its own subscription",
       [](EntityLifetimeTest&, const std::shared_ptr<QuietMainController>& main) {
         // The handler needs its own handle, which exists only after Subscribe returns. A shared
         // slot is captured first and filled afterwards, before any change is published. The first
         // change reaches both handlers and the second only "b".
         auto own = std::make_shared<platform::Disposable>();
         *own = Changes(*main->GetEntity()).Subscribe([own](const Changed<ProbeComponent>&) {
           Record("a", "heard");
           (*own)->Dispose();
         });
         Changes(*main->GetEntity()).Subscribe([](const Changed<ProbeComponent>&) { Record("b", "heard"); });
       },
       {"a.heard", "b.heard", "b.heard"}},
      {"a handler disposes a later subscriber",
       [](EntityLifetimeTest&, const std::shared_ptr<QuietMainController>& main) {
         // The first handler disposes the second before its turn comes, so "b" is skipped even in
         // the delivery already under way. On the second change the handle is disposed again
         // without effect.
         auto later = std::make_shared<platform::Disposable>();
         Changes(*main->GetEntity()).Subscribe([later](const Changed<ProbeComponent>&) {
           Record("a", "heard");
           (*later)->Dispose();
         });
         *later = Changes(*main->GetEntity()).Subscribe([](const Changed<ProbeComponent>&) { Record("b", "heard"); });
       },
       {"a.heard", "a.heard"}},
      {"a handler subscribes another, which hears from the next change on",
       [](EntityLifetimeTest&, const std::shared_ptr<QuietMainController>& main) {
         // The flag lets "a" add just one new subscriber. "c" joins during the first delivery and
         // misses that change, so the log is "a", then "a" and "c".
         auto subscribed = std::make_shared<bool>(false);
         Changes(*main->GetEntity()).Subscribe([subscribed](const Changed<ProbeComponent>& message) {
           Record("a", "heard");
           if (*subscribed) return;
           *subscribed = true;
           EcsDisposableExtensions::AddToEntity(
               Changes(*message.entity).Subscribe([](const Changed<ProbeComponent>&) { Record("c", "heard"); }), *message.entity);
         });
       },
       {"a.heard", "a.heard", "c.heard"}},
      {"a handler disables and destroys the entity",
       [](EntityLifetimeTest&, const std::shared_ptr<QuietMainController>& main) {
         // Disabling inside the handler sends pre-destroy at once, nested in the delivery. It also
         // ends the bound "b" before its turn, and the second change finds no listeners.
         Entity& entity = *main->GetEntity();
         EcsReactiveExtensions::OnPreDestroy(*main).Subscribe([](const MainControllerPtr&) { Record("pre", "heard"); });
         Changes(entity).Subscribe([main](const Changed<ProbeComponent>&) {
           Record("a", "heard");
           main->Disable();
           main->DestroyEntity();
         });
         EcsDisposableExtensions::AddToMain(
             Changes(entity).Subscribe([](const Changed<ProbeComponent>&) { Record("b", "heard"); }), main);
       },
       {"a.heard", "pre.heard"}},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    auto main = Main();
    // The last case destroys the entity during the first change, so this pointer keeps the object
    // valid for the second Touch.
    const EntityPtr entity = main->GetEntity();
    testCase.subscribe(*this, main);
    // Cleared after subscribing, so the events of the setup and of the previous case do not mix
    // with this one.
    LifecycleEvents().clear();
    Touch(*entity);
    Touch(*entity);
    EXPECT_EQ(LifecycleEvents(), testCase.expected);
    main->Disable();
  }
}

TEST_F(EntityLifetimeTest, AddToMainWithoutAnEntityDisposesAtOnce) {
  int disposed = 0;
  const auto disposable = platform::Disposables::Create([&] { ++disposed; });
  // The disposable is returned even when it has just been disposed, so the call can still be
  // chained.
  EXPECT_EQ(EcsDisposableExtensions::AddToMain(disposable, std::make_shared<QuietMainController>()), disposable);
  EXPECT_EQ(disposed, 1);
  // A null controller is treated like one without an entity: there is nothing to bind to, so the
  // disposable ends at once and does not leak.
  EcsDisposableExtensions::AddToMain(platform::Disposables::Create([&] { ++disposed; }), nullptr);
  EXPECT_EQ(disposed, 2);

  const auto main = Main();
  EcsDisposableExtensions::AddToMain(platform::Disposables::Create([&] { ++disposed; }), main);
  // With an entity present nothing is disposed yet. The count rises only when the main controller
  // is disabled.
  EXPECT_EQ(disposed, 2);
  main->Disable();
  EXPECT_EQ(disposed, 3);
}

TEST_F(EntityLifetimeTest, AfterDisableANewHolderTakesNewDisposablesAndTheOldDisposesAtOnce) {
  const auto main = Main();
  Entity& entity = *main->GetEntity();
  int disposed = 0;
  EcsDisposableExtensions::AddToEntity(platform::Disposables::Create([&] { ++disposed; }), entity);
  // The holder is fetched now because Disable takes it off the entity, and the test has to call it
  // afterwards.
  const auto old = EntityBindingsUtility::GetExistingController<DisposableController>(entity);
  main->Disable();
  EXPECT_EQ(disposed, 1);

  EcsDisposableExtensions::AddToEntity(platform::Disposables::Create([&] { ++disposed; }), entity);
  const auto renewed = EntityBindingsUtility::GetExistingController<DisposableController>(entity);
  ASSERT_NE(renewed, nullptr);
  EXPECT_NE(renewed, old);
  // Still 1: the second disposable waits in the new holder and was not given to the finished one.
  EXPECT_EQ(disposed, 1);

  // A holder that has already ended cannot wait for another end, so it disposes a late addition
  // immediately.
  old->AddDisposableOnDestroy(platform::Disposables::Create([&] { ++disposed; }));
  EXPECT_EQ(disposed, 2);
  entity.Disable();  // no main controller any more: the new holder goes with the entity
  EXPECT_EQ(disposed, 3);
}

}  // namespace
}  // namespace core::testing
