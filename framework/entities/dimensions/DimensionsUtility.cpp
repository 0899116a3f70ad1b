#include "framework/entities/dimensions/DimensionsUtility.h"

#include <array>

#include <fmt/format.h>

#include "framework/entities/core/DimensionNameText.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/core/InitializedComponent.h"
#include "framework/entities/dimensions/Dimension.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/reactive/MessageBroker.h"

namespace core {

namespace {

constexpr std::array<DimensionName, 4> LiveNames{DimensionName::Application, DimensionName::AppTemp, DimensionName::Game,
                                                 DimensionName::GameTemp};

std::array<DimensionsUtility::Source, LiveNames.size()>& Sources() {
  static std::array<DimensionsUtility::Source, LiveNames.size()> sources;
  return sources;
}

std::array<DimensionsUtility::BrokerSource, LiveNames.size()>& BrokerSources() {
  static std::array<DimensionsUtility::BrokerSource, LiveNames.size()> sources;
  return sources;
}

// The slot of one of the four worlds, or -1.
int SlotOf(DimensionName name) {
  for (std::size_t i = 0; i < LiveNames.size(); ++i)
    if (LiveNames[i] == name) return static_cast<int>(i);
  return -1;
}

int BrokerSlotOf(DimensionName name) {
  const int slot = SlotOf(name);
  if (slot < 0) throw platform::ArgumentOutOfRangeException("Нет MessageBroker для этого измерения (Parameter 'dimensionName')");
  return slot;
}

}  // namespace

void DimensionsUtility::SetSource(DimensionName name, Source source) {
  const int slot = SlotOf(name);
  if (slot < 0) throw platform::ArgumentException(fmt::format("Нет Dimension для – {}", ToString(name)));
  Sources()[static_cast<std::size_t>(slot)] = std::move(source);
}

void DimensionsUtility::SetBrokerSource(DimensionName name, BrokerSource source) {
  BrokerSources()[static_cast<std::size_t>(BrokerSlotOf(name))] = std::move(source);
}

void DimensionsUtility::ClearSources() {
  for (auto& source : Sources()) source = nullptr;
  for (auto& source : BrokerSources()) source = nullptr;
}

std::shared_ptr<Dimension> DimensionsUtility::GetDimension(DimensionName name) {
  if (name == DimensionName::Test) return nullptr;
  const int slot = SlotOf(name);
  if (slot < 0) throw platform::ArgumentException(fmt::format("Нет Dimension для – {}", ToString(name)));
  const Source& source = Sources()[static_cast<std::size_t>(slot)];
  std::shared_ptr<Dimension> dimension = source ? source() : nullptr;
  if (!dimension)
    throw platform::InvalidOperationException(
        fmt::format("The {} dimension is not live: no application or game state holds it", ToString(name)));
  return dimension;
}

std::shared_ptr<Dimension> DimensionsUtility::GetDimension(const Entity& entity) {
  return GetDimension(entity.GetDimensionName());
}

std::shared_ptr<Dimension> DimensionsUtility::RequireDimension(const Entity& entity) {
  auto dimension = GetDimension(entity);
  if (!dimension)
    throw platform::InvalidOperationException(
        fmt::format("{} has no live dimension to act in", entity.ToString()));
  return dimension;
}

std::shared_ptr<Entity> DimensionsUtility::CopyToDimension(const Entity& entity, DimensionName name) {
  if (entity.GetDimensionName() == name) {
    platform::Log::Error(fmt::format("Нельзя скопировать {} в {}, исходная сущность уже там", entity.ToString(), ToString(name)));
    return nullptr;
  }
  const auto target = GetDimension(name);
  if (!target) throw platform::InvalidOperationException(fmt::format("No {} dimension to copy {} into", ToString(name), entity.ToString()));
  const auto copy = target->CreateEntity(&entity);
  if (!copy) return nullptr;
  if (const auto initialized = copy->Get<InitializedComponent>()) initialized->firstTimeInitialization = true;
  return copy;
}

std::shared_ptr<platform::MessageBroker> DimensionsUtility::GetDimensionBroker(DimensionName name) {
  const BrokerSource& source = BrokerSources()[static_cast<std::size_t>(BrokerSlotOf(name))];
  std::shared_ptr<platform::MessageBroker> broker = source ? source() : nullptr;
  if (!broker)
    throw platform::InvalidOperationException(
        fmt::format("The {} dimension has no message broker: no application or game root installed one", ToString(name)));
  return broker;
}

std::shared_ptr<platform::MessageBroker> DimensionsUtility::GetDimensionBroker(const Entity& entity) {
  return GetDimensionBroker(entity.GetDimensionName());
}

}  // namespace core
