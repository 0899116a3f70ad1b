#pragma once

#include <functional>
#include <memory>

namespace project {

class GameEventInstance;

// Where a showable instance goes when it becomes current, and leaves when it finishes: the screens'
// notification stack installs both handlers while it lives. Without them the queue's current
// instance is the one on screen (tests and the headless driver answer it through the manager).
class GameEventNotifications {
 public:
  using Handler = std::function<void(const std::shared_ptr<GameEventInstance>& instance)>;

  static void Install(Handler add, Handler remove);
  static void Clear();
  static void Add(const std::shared_ptr<GameEventInstance>& instance);
  static void Remove(const std::shared_ptr<GameEventInstance>& instance);
};

}  // namespace project
