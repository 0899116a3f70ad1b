#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/IRandomRange.h"

namespace testsupport {

// A random range that answers the draws a test scripts, in order, and records every range asked for.
// A draw can be a fixed number or a bound of whatever range the code asks for (the lowest or highest
// value it may get), so a test can force a draw of exactly the total of weights it never computes.
class ScriptedRandomRange final : public platform::IRandomRange {
 public:
  enum class Bound { Lowest, Highest };

  struct IntCall {
    int min;
    int maxExclusive;
    bool operator==(const IntCall&) const = default;
  };
  struct FloatCall {
    float min;
    float maxInclusive;
    bool operator==(const FloatCall&) const = default;
  };

  ScriptedRandomRange& Int(int value) { return Push(ints_, value); }
  ScriptedRandomRange& Int(Bound bound) { return Push(ints_, bound); }
  ScriptedRandomRange& Float(float value) { return Push(floats_, value); }
  ScriptedRandomRange& Float(Bound bound) { return Push(floats_, bound); }

  int Range(int min, int maxExclusive) override {
    intCalls.push_back({min, maxExclusive});
    const Draw<int> draw = Take(ints_, "whole-number");
    const int highest = maxExclusive > min ? maxExclusive - 1 : min;
    const int value = std::holds_alternative<Bound>(draw) ? (std::get<Bound>(draw) == Bound::Lowest ? min : highest)
                                                          : std::get<int>(draw);
    if (value < min || value > highest)
      throw std::logic_error("scripted draw " + std::to_string(value) + " lies outside [" + std::to_string(min) + ", " +
                             std::to_string(maxExclusive) + ")");
    return value;
  }

  float Range(float min, float maxInclusive) override {
    floatCalls.push_back({min, maxInclusive});
    const Draw<float> draw = Take(floats_, "real-number");
    // Draws outside the range stay allowed: they let a test reach paths no real draw can.
    if (std::holds_alternative<Bound>(draw)) return std::get<Bound>(draw) == Bound::Lowest ? min : maxInclusive;
    return std::get<float>(draw);
  }

  bool Exhausted() const { return ints_.empty() && floats_.empty(); }

  std::vector<IntCall> intCalls;
  std::vector<FloatCall> floatCalls;

 private:
  template <class T>
  using Draw = std::variant<T, Bound>;

  template <class T, class V>
  ScriptedRandomRange& Push(std::deque<Draw<T>>& queue, V value) {
    queue.push_back(value);
    return *this;
  }

  template <class T>
  static Draw<T> Take(std::deque<Draw<T>>& queue, const char* kind) {
    if (queue.empty()) throw std::logic_error(std::string("no scripted ") + kind + " draw left");
    Draw<T> draw = queue.front();
    queue.pop_front();
    return draw;
  }

  std::deque<Draw<int>> ints_;
  std::deque<Draw<float>> floats_;
};

}  // namespace testsupport
