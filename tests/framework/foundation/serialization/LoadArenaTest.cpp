#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/foundation/serialization/LoadArena.h"

namespace core {
namespace {

struct Allocation {
  void* pointer;
  std::size_t bytes;
  std::size_t alignment;
};

// Every allocation is aligned, takes its whole size without touching another, and stays valid after
// the arena is gone, freed in any order; the sanitizers see any overlap, early free or leak.
TEST(LoadArenaTest, AllocationsAreAlignedDisjointAndOutliveTheArena) {
  const struct {
    std::size_t bytes;
    std::size_t alignment;
  } requests[] = {{8, 8},    {24, 8},  {100, 16}, {1, 1},    {600, 8}, {500, 16},
                  {990, 8},  {5000, 8}, {40, 64},  {72, 16}, {3, 2},   {256, 16}};
  std::vector<Allocation> allocations;
  {
    LoadArena arena;
    for (const auto& request : requests) {
      void* pointer = arena.Allocate(request.bytes, request.alignment);
      ASSERT_EQ(reinterpret_cast<std::uintptr_t>(pointer) % request.alignment, 0u) << request.bytes;
      allocations.push_back({pointer, request.bytes, request.alignment});
      std::memset(pointer, static_cast<int>(allocations.size()), request.bytes);
    }
  }
  for (std::size_t i = 0; i < allocations.size(); ++i) {
    const auto* bytes = static_cast<const unsigned char*>(allocations[i].pointer);
    for (std::size_t at = 0; at < allocations[i].bytes; ++at) ASSERT_EQ(bytes[at], i + 1) << "allocation " << i;
  }
  // Odd ones first, then the even ones backwards.
  for (std::size_t i = 1; i < allocations.size(); i += 2)
    LoadArena::Deallocate(allocations[i].pointer, allocations[i].bytes, allocations[i].alignment);
  for (std::size_t i = allocations.size(); i-- > 0;)
    if (i % 2 == 0) LoadArena::Deallocate(allocations[i].pointer, allocations[i].bytes, allocations[i].alignment);
}

struct Tracked : std::enable_shared_from_this<Tracked> {
  explicit Tracked(int* destroyed) : destroyed(destroyed) {}
  ~Tracked() { ++*destroyed; }
  int* destroyed;
  std::string text = "a text too long for the small-string buffer";
};

// Shared objects made in an arena keep their own lifetimes: each is destroyed when its own last holder
// lets go, not when its neighbours or the arena go.
TEST(LoadArenaTest, SharedObjectsKeepTheirOwnLifetimes) {
  int destroyed = 0;
  std::shared_ptr<Tracked> kept;
  std::weak_ptr<Tracked> dropped;
  {
    LoadArena arena;
    std::vector<std::shared_ptr<Tracked>> made;
    for (int i = 0; i < 40; ++i) made.push_back(std::allocate_shared<Tracked>(LoadArenaAllocator<Tracked>(arena), &destroyed));
    kept = made[3];
    dropped = made[4];
    EXPECT_EQ(made[5]->weak_from_this().lock(), made[5]);
  }
  EXPECT_EQ(destroyed, 39);
  EXPECT_TRUE(dropped.expired());
  EXPECT_EQ(kept->text, "a text too long for the small-string buffer");
  EXPECT_EQ(kept->shared_from_this(), kept);
  kept.reset();
  EXPECT_EQ(destroyed, 40);
}

}  // namespace
}  // namespace core
