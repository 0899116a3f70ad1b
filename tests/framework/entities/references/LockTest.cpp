/*
 * Checks who may lock and unlock an entity, what the lock component holds afterwards, and which
 * changes listeners hear. The fixture records the holder carried by each published change, and the
 * first test runs a table of steps against one door, where each step starts from the state the
 * previous one left. An empty id in the component means that nobody holds the lock.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/entities/core/LockComponent.h"
#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "framework/entities/references/EntityReferenceUtility.h"
#include "platform/core/LogCapture.h"
#include "tests/framework/entities/WorldWithBrokers.h"

namespace core::testing {
namespace {

using References = EntityReferenceUtility;

class LockTest : public WorldWithBrokers {
 public:
  EntityPtr door = AddedEntity(TypeAlias::Item);
  EntityPtr a = AddedEntity(TypeAlias::Hero);
  EntityPtr b = AddedEntity(TypeAlias::Npc);

  // The holder of every lock change heard so far, in order.
  std::vector<EntityId> heard;

  // Has to be called before the operations under test, as it does not ask for the current state.
  // The subscription stays active although its result is dropped.
  void Listen() {
    EcsReactiveExtensions::OnChanged<LockComponent>(*door).Subscribe(
        [this](const Changed<LockComponent>& change) { heard.push_back(change.component->lockSource); });
  }
  // The component must exist, which it does after the first Lock or Unlock that takes effect.
  EntityId Holder() const { return door->Get<LockComponent>()->lockSource; }
};

struct LockStep {
  std::string name;
  // The steps reach door, a and b through this argument, which is why the fixture's members are
  // public.
  std::function<void(LockTest&)> act;
  // The holder afterwards (a, b or nobody), whether a change was published, the error logged.
  char holder;
  bool published;
  std::string error;
};

TEST_F(LockTest, AnotherHoldersLockAndUnlockAreRefusedWithTheirTexts) {
  Listen();
  const std::vector<LockStep> steps{
      {"a locks", [](LockTest& t) { References::Lock(*t.door, t.a); }, 'a', true, ""},
      {"b cannot lock it",
       [](LockTest& t) { References::Lock(*t.door, t.b); },
       'a',
       false,
       "[NoBlueprint, Item, Game] уже заблокирована объектом [NoBlueprint, Hero, Game], пытаетсязаблокировать объект "
       "[NoBlueprint, Npc, Game]"},
      {"b cannot unlock it",
       [](LockTest& t) { References::Unlock(*t.door, t.b, false); },
       'a',
       false,
       "[NoBlueprint, Item, Game] заблокирована объектом [NoBlueprint, Hero, Game], пытается разблокироватьобъект "
       "[NoBlueprint, Npc, Game]"},
      {"a locks again, which is announced again", [](LockTest& t) { References::Lock(*t.door, t.a); }, 'a', true, ""},
      {"b forces it open", [](LockTest& t) { References::Unlock(*t.door, t.b, true); }, '-', true, ""},
      {"b locks the free door", [](LockTest& t) { References::Lock(*t.door, t.b); }, 'b', true, ""},
      {"b unlocks", [](LockTest& t) { References::Unlock(*t.door, t.b); }, '-', true, ""},
      {"unlocking a free door is announced too", [](LockTest& t) { References::Unlock(*t.door, t.a); }, '-', true, ""},
      {"no holder changes nothing", [](LockTest& t) { References::Lock(*t.door, nullptr); }, '-', false, ""},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    const std::size_t before = heard.size();
    // A new capture for each step keeps one step's error out of the next comparison.
    platform::LogCapture log;
    step.act(*this);
    const EntityId expected = step.holder == 'a' ? a->Id() : step.holder == 'b' ? b->Id() : EntityId();
    EXPECT_EQ(Holder(), expected);
    EXPECT_EQ(door->IsLocked(), step.holder != '-');
    // Must end the test on failure: if no change was heard at all, back() below would be called on
    // an empty vector.
    ASSERT_EQ(heard.size(), before + (step.published ? 1 : 0));
    if (step.published) {
      EXPECT_EQ(heard.back(), expected);
    }
    EXPECT_EQ(log.Errors(), step.error.empty() ? std::vector<std::string>{} : std::vector<std::string>{step.error});
  }
}

TEST_F(LockTest, UnlockingAnEntityNeverLockedAddsAnEmptyLockAndAnnouncesIt) {
  Listen();
  References::Unlock(*door, a);
  ASSERT_NE(door->Get<LockComponent>(), nullptr);
  EXPECT_TRUE(Holder().IsEmpty());
  EXPECT_EQ(heard, std::vector<EntityId>{EntityId()});

  const EntityPtr untouched = AddedEntity(TypeAlias::Item);
  // A null holder is turned away before the component is added, even when the unlock is forced.
  References::Unlock(*untouched, nullptr, true);
  References::Lock(*untouched, nullptr);
  EXPECT_EQ(untouched->Get<LockComponent>(), nullptr);
}

TEST_F(LockTest, ANewListenerCanAskForTheCurrentLock) {
  References::Lock(*door, b);
  std::vector<EntityId> replayed;
  // Passing true delivers the present state on subscribing, so b's id arrives although the lock
  // was taken earlier. The unlock then brings the empty id, which makes two entries.
  EcsReactiveExtensions::OnChanged<LockComponent>(*door, true).Subscribe(
      [&](const Changed<LockComponent>& change) { replayed.push_back(change.component->lockSource); });
  References::Unlock(*door, b);
  EXPECT_EQ(replayed, (std::vector<EntityId>{b->Id(), EntityId()}));
}

}  // namespace
}  // namespace core::testing
