#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/time/ManualClock.h"
#include "platform/tasks/TaskSource.h"
#include "platform/tasks/Tasks.h"

namespace platform {
namespace {

class TasksTest : public ::testing::Test {
 protected:
  std::int64_t Frame() const { return engine.Time().FrameCount(); }

  Engine engine{std::make_shared<ManualClock>()};
};

TEST_F(TasksTest, FrameDelayCompletesOnItsFrame) {
  std::vector<std::int64_t> completedAt;
  engine.Tick(0.1f);  // frame 1: the delay starts here
  Tasks::DelayFrames(5).OnCompleted([&] { completedAt.push_back(Frame()); });
  for (int i = 0; i < 7; ++i) engine.Tick(0.1f);
  EXPECT_EQ(completedAt, (std::vector<std::int64_t>{6}));
  EXPECT_TRUE(Tasks::DelayFrames(0).IsCompleted());
}

TEST_F(TasksTest, TimeDelayFollowsScaledTime) {
  engine.Time().SetTimeScale(0.5f);
  const Task delay = Tasks::Delay(1);
  std::int64_t completedAt = 0;
  delay.OnCompleted([&] { completedAt = Frame(); });
  for (int i = 0; i < 5; ++i) engine.Tick(0.5f);
  EXPECT_EQ(completedAt, 4);
  EXPECT_TRUE(Tasks::Delay(0).IsCompleted());
}

TEST_F(TasksTest, ContinuationsRunInOrderAndLateOnesAtOnce) {
  TaskSource source;
  const Task task = source.GetTask();
  std::vector<std::string> order;
  task.OnCompleted([&] {
    order.push_back("first");
    task.OnCompleted([&] { order.push_back("added while completing"); });
  });
  task.OnCompleted([&] { order.push_back("second"); });
  source.SetCompleted();
  source.SetCompleted();
  task.OnCompleted([&] { order.push_back("late"); });
  EXPECT_EQ(order, (std::vector<std::string>{"first", "added while completing", "second", "late"}));
}

TEST_F(TasksTest, AwaitsASceneLoad) {
  engine.Scenes().RegisterScene("Game", [](Scene&) { SceneObject::Create("board"); });
  bool loaded = false;
  Tasks::FromOperation(engine.Scenes().LoadSceneAsync("Game")).OnCompleted([&] {
    loaded = engine.Scenes().ActiveScene()->Name() == "Game";
  });
  EXPECT_FALSE(loaded);
  engine.Tick(0.1f);
  EXPECT_TRUE(loaded);
  EXPECT_THROW(Tasks::FromOperation(nullptr), ArgumentException);
}

}  // namespace
}  // namespace platform
