/*
 * Carves records out of counted blocks by moving an offset forward. Each record adds a hold on its
 * block and stores the block's address just before itself, which is how Deallocate finds the count
 * to drop. Space inside a block is not reused.
 */
#include "framework/foundation/serialization/LoadArena.h"

#include <atomic>
#include <cstring>
#include <new>

namespace core {

struct LoadArena::Block {
  // One per record in the block, and one for the arena while the block is its current one.
  std::atomic<std::size_t> holds{1};
};

namespace {

constexpr std::size_t PrefixSize = sizeof(void*);

std::size_t RoundUp(std::size_t value, std::size_t alignment) { return (value + alignment - 1) & ~(alignment - 1); }

}  // namespace

LoadArena::~LoadArena() {
  if (current_) Release(current_);
}

// Allocate and Deallocate both decide by this test, so a pointer must be freed with the size and
// alignment it was requested with.
bool LoadArena::FitsBlock(std::size_t bytes, std::size_t alignment) {
  return alignment <= __STDCPP_DEFAULT_NEW_ALIGNMENT__ && RoundUp(sizeof(Block) + PrefixSize, alignment) + bytes <= BlockSize;
}

void* LoadArena::Allocate(std::size_t bytes, std::size_t alignment) {
  if (!FitsBlock(bytes, alignment)) return ::operator new(bytes, std::align_val_t(alignment));
  // Leaves room for the prefix: with 8-byte pointers, alignment 16 and used_ at 56, the object
  // starts at 64 and its prefix fills 56 to 63.
  std::size_t offset = RoundUp(used_ + PrefixSize, alignment);
  if (!current_ || offset + bytes > BlockSize) {
    // Allocated before the old block is released, so a throwing new leaves the arena as it was.
    Block* fresh = new (::operator new(BlockSize)) Block;
    if (current_) Release(current_);
    current_ = fresh;
    offset = RoundUp(sizeof(Block) + PrefixSize, alignment);
  }
  current_->holds.fetch_add(1, std::memory_order_relaxed);
  used_ = offset + bytes;
  std::byte* object = reinterpret_cast<std::byte*>(current_) + offset;
  Block* const owner = current_;
  // Copied bytewise because a small alignment can leave the prefix misaligned for a pointer.
  std::memcpy(object - PrefixSize, &owner, PrefixSize);
  return object;
}

void LoadArena::Deallocate(void* pointer, std::size_t bytes, std::size_t alignment) {
  if (!FitsBlock(bytes, alignment)) {
    ::operator delete(pointer, std::align_val_t(alignment));
    return;
  }
  Block* owner = nullptr;
  std::memcpy(&owner, static_cast<std::byte*>(pointer) - PrefixSize, PrefixSize);
  Release(owner);
}

void LoadArena::Release(Block* block) {
  // fetch_sub returns the count before the drop, so 1 means the last hold; acquire-release makes
  // other threads' earlier work on the block visible before it is freed.
  if (block->holds.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
  block->~Block();
  ::operator delete(block);
}

}  // namespace core
