/*
 * Adds a click listener to a button and later removes it by the stored id.
 */
#include "game/screens/ButtonListener.h"

namespace project {

void ButtonListener::Set(const std::shared_ptr<platform::Button>& target, std::function<void()> listener) {
  // Runs before the null test, so setting a null target simply unbinds.
  Clear();
  if (!target) return;
  id = target->OnClick().AddListener(std::move(listener));
  button = target;
}

void ButtonListener::Clear() {
  if (const auto target = button.Get()) target->OnClick().RemoveListener(id);
  button = {};
  id = 0;
}

}  // namespace project
