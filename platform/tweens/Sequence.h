#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/tweens/Tween.h"

namespace platform {

// A tween made of others laid out on one time line: appended ones follow what is there, a joined one
// starts with the one added before it, callbacks run when the time line passes them going forward.
// The sequence plays its parts (their own delays, eases and finite loops count); they cannot be
// played on their own any more. Its own ease bends the whole time line (linear by default).
class Sequence final : public Tween {
 public:
  Sequence();

  // Raises ArgumentException for a tween that loops forever, is already in a sequence, or is the
  // sequence itself.
  Sequence& Append(const std::shared_ptr<Tween>& tween);
  Sequence& Join(const std::shared_ptr<Tween>& tween);
  Sequence& AppendCallback(std::function<void()> action);
  Sequence& AppendInterval(float seconds);

 protected:
  void Apply(float easedShare, int loop) override;
  void RewindValues() override;

 private:
  struct Part {
    std::shared_ptr<Tween> tween;
    std::function<void()> action;
    double start = 0;
  };

  void Add(const std::shared_ptr<Tween>& tween, double start);
  void Forward(double from, double to);
  void Backward(double from, double to);
  static void Show(Tween& tween, double localTime);

  std::vector<Part> parts_;
  double lastStart_ = 0;
  // Where the time line was shown last; below 0 when it is at its start and nothing ran yet.
  double shownAt_ = -1;
  int shownLoop_ = 0;
};

}  // namespace platform
