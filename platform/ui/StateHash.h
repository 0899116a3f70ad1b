#pragma once

#include <bit>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace platform {

// A running 64-bit hash of what a component shows or lays out, so a frame can tell cheaply whether
// anything changed since the last one. Equal states give equal hashes; a different state gives a
// different one but for a collision no screen will meet.
class StateHash {
 public:
  void Add(std::uint64_t value) {
    value_ ^= value + 0x9E3779B97F4A7C15ull + (value_ << 6) + (value_ >> 2);
    value_ *= 0xFF51AFD7ED558CCDull;
  }
  void Add(float value) { Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value))); }
  void Add(int value) { Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(value))); }
  void Add(bool value) { Add(static_cast<std::uint64_t>(value ? 1 : 2)); }
  void Add(const void* pointer) { Add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(pointer))); }
  void Add(std::string_view text) {
    Add(static_cast<std::uint64_t>(text.size()));
    std::uint64_t word = 0;
    int filled = 0;
    for (const char c : text) {
      word = (word << 8) | static_cast<unsigned char>(c);
      if (++filled == 8) {
        Add(word);
        word = 0;
        filled = 0;
      }
    }
    if (filled > 0) Add(word);
  }
  void Add(Vector2 value) {
    Add(value.x);
    Add(value.y);
  }
  void Add(Vector3 value) {
    Add(value.x);
    Add(value.y);
    Add(value.z);
  }
  void Add(const Color& value) {
    Add(value.r);
    Add(value.g);
    Add(value.b);
    Add(value.a);
  }
  template <class Enum>
    requires std::is_enum_v<Enum>
  void Add(Enum value) {
    Add(static_cast<std::uint64_t>(value));
  }

  std::uint64_t Value() const { return value_; }

 private:
  std::uint64_t value_ = 0xCBF29CE484222325ull;
};

}  // namespace platform
