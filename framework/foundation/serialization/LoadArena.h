#pragma once

#include <cstddef>
#include <type_traits>

namespace core {

// Memory for the records one loader makes in a row (a loaded entity's components): handed out in
// order from blocks of about 1 KB, so ten records cost one or two allocations instead of ten, and
// their freeing as little. Each record still has its own count and is destroyed when its last holder lets go, as with
// make_shared; a block goes back to the heap once the arena and every record in it are gone, from
// whichever thread lets go last. An object too large for a block gets its own allocation.
class LoadArena {
 public:
  // Below 1 KB: glibc serves larger requests from its large bins, which first consolidate every
  // small freed chunk.
  static constexpr std::size_t BlockSize = 1000;

  LoadArena() = default;
  LoadArena(const LoadArena&) = delete;
  LoadArena& operator=(const LoadArena&) = delete;
  ~LoadArena();

  void* Allocate(std::size_t bytes, std::size_t alignment);
  // Needs no arena: each allocation is preceded by its block's address, so records may outlive their arena.
  static void Deallocate(void* pointer, std::size_t bytes, std::size_t alignment);

 private:
  struct Block;

  static bool FitsBlock(std::size_t bytes, std::size_t alignment);
  static void Release(Block* block);

  Block* current_ = nullptr;
  std::size_t used_ = 0;
};

// The allocator that std::allocate_shared needs over a LoadArena. The arena is used only while
// allocating: a control block keeps a copy of the allocator after the arena is gone and only ever
// deallocates through it, which does not touch the arena.
template <class T>
class LoadArenaAllocator {
 public:
  using value_type = T;

  explicit LoadArenaAllocator(LoadArena& arena) : arena_(&arena) {}
  template <class U>
  LoadArenaAllocator(const LoadArenaAllocator<U>& other) : arena_(other.arena_) {}

  T* allocate(std::size_t count) { return static_cast<T*>(arena_->Allocate(count * sizeof(T), alignof(T))); }
  void deallocate(T* pointer, std::size_t count) { LoadArena::Deallocate(pointer, count * sizeof(T), alignof(T)); }

  // Any of them frees what any other made.
  using is_always_equal = std::true_type;
  template <class U>
  bool operator==(const LoadArenaAllocator<U>&) const {
    return true;
  }

 private:
  template <class U>
  friend class LoadArenaAllocator;

  LoadArena* arena_;
};

}  // namespace core
