#pragma once

#include <cstdint>
#include <memory>

#include "framework/entities/controllers/EntityController.h"

namespace project {

class FriendshipStat;
class RomanceStat;

// How a character or pet stands toward the hero, for readers that need not care whether the creature
// has friendship or romance at all. Never adds the stats.
class FriendshipAndRomance final : public core::EntityController {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::FriendshipAndRomance;
  FriendshipAndRomance() = default;
  explicit FriendshipAndRomance(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  void SetEntity(const core::EntityPtr& entity) override;

  bool HasFriendship() const { return friendshipStat != nullptr; }
  bool HasRomance() const { return romanceStat != nullptr; }
  // Current values and maxima; 0 without the stat.
  float Friendship() const;
  float FriendshipMax() const;
  float Romance() const;
  float RomanceMax() const;
  // base + value through the stat's base setter; nothing without the stat.
  void AddToFriendship(std::int32_t value);
  void AddToRomance(std::int32_t value);

 private:
  std::shared_ptr<FriendshipStat> friendshipStat;
  std::shared_ptr<RomanceStat> romanceStat;
};

}  // namespace project
