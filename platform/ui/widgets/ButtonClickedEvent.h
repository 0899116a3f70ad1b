#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

// The listeners of a button's click, called in the order they were added. A listener added or
// removed during a click takes effect from the next click.
class ButtonClickedEvent {
 public:
  using ListenerId = std::uint64_t;

  ListenerId AddListener(std::function<void()> listener) {
    listeners_.emplace_back(++lastId_, std::move(listener));
    return lastId_;
  }
  void RemoveListener(ListenerId id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  std::size_t ListenerCount() const { return listeners_.size(); }

  void Invoke() const {
    const auto listeners = listeners_;
    for (const auto& [id, listener] : listeners) listener();
  }

 private:
  std::vector<std::pair<ListenerId, std::function<void()>>> listeners_;
  ListenerId lastId_ = 0;
};

}  // namespace platform
