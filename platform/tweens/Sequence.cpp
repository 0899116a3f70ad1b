/*
 * Plays a list of tweens and callbacks along one time line. Add fixes where each part starts and
 * stretches the duration; Apply then turns the eased share into a time and moves there from the
 * time shown last. Forward and Backward visit the parts in opposite orders, and Show sets each
 * tween directly.
 */
#include "platform/tweens/Sequence.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Exceptions.h"

namespace platform {

Sequence::Sequence() : Tween(0) { SetEase(Ease::Linear); }

Sequence& Sequence::Append(const std::shared_ptr<Tween>& tween) {
  Add(tween, Duration());
  return *this;
}

// Appended callbacks and intervals do not move lastStart_, so a join after them still starts with
// the last tween added.
Sequence& Sequence::Join(const std::shared_ptr<Tween>& tween) {
  Add(tween, lastStart_);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> action) {
  parts_.push_back({nullptr, std::move(action), Duration()});
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (std::isfinite(seconds) && seconds > 0) SetDuration(Duration() + seconds);
  return *this;
}

void Sequence::Add(const std::shared_ptr<Tween>& tween, double start) {
  if (!tween || tween.get() == this) throw ArgumentException("A sequence holds other tweens");
  if (tween->LoopsForever()) throw ArgumentException("A tween that loops forever cannot be part of a sequence");
  if (tween->nested_) throw ArgumentException("The tween is already part of a sequence");
  tween->nested_ = true;
  tween->playing_ = false;
  parts_.push_back({tween, nullptr, start});
  lastStart_ = start;
  // A joined tween may end sooner: 1 second beside one of 2 leaves the length at 2.
  SetDuration(static_cast<float>(std::max<double>(Duration(), start + tween->FullDuration())));
}

void Sequence::Apply(float easedShare, int loop) {
  const double time = static_cast<double>(easedShare) * Duration();
  if (loop != shownLoop_) {
    // The round before ends first, so nothing at its end is skipped.
    const bool wentBack = GetLoopType() == LoopType::Yoyo && shownLoop_ % 2 == 1;
    if (wentBack) {
      Backward(shownAt_, 0);
      shownAt_ = 0;
    } else {
      Forward(shownAt_, Duration());
      shownAt_ = Duration();
    }
    // A new round from the start: everything back first, so that earlier parts win.
    if (GetLoopType() == LoopType::Restart) RewindValues();
  }
  // Must follow RewindValues, which sets the round to 0.
  shownLoop_ = loop;
  if (time >= shownAt_) {
    Forward(shownAt_, time);
  } else {
    Backward(shownAt_, time);
  }
  shownAt_ = time;
}

void Sequence::Forward(double from, double to) {
  for (const auto& part : parts_) {
    if (!part.tween) {
      // The start is left out and the end included, so a callback runs once per pass. One at time
      // 0 runs too, because shownAt_ begins at -1.
      if (from < part.start && part.start <= to) part.action();
      continue;
    }
    if (part.tween->IsActive() && to >= part.start) Show(*part.tween, to - part.start);
  }
}

void Sequence::Backward(double from, double to) {
  // Last part first, so where two parts change the same value the earlier one is applied last and
  // wins.
  for (auto part = parts_.rbegin(); part != parts_.rend(); ++part) {
    if (!part->tween || !part->tween->IsActive() || part->start > from) continue;
    Show(*part->tween, std::max(0.0, to - part->start));
  }
}

void Sequence::Show(Tween& tween, double localTime) {
  const double bodyTime = localTime - tween.delay_;
  // Still within the part's own delay, so it shows its start values, if it ever started.
  if (bodyTime < 0) {
    tween.Rewind();
    return;
  }
  tween.GoTo(bodyTime);
}

void Sequence::RewindValues() {
  if (shownAt_ > 0) Backward(shownAt_, 0);
  // Below 0 again, so callbacks at time 0 run in the next round.
  shownAt_ = -1;
  shownLoop_ = 0;
}

}  // namespace platform
