// Saving and loading a dimension of 500 entities with ten components each, beside the same data written
// with cereal's binary archive as the yardstick.
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <cereal/archives/binary.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>

#include "framework/entities/core/BlueprintComponent.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/core/EntityTypes.h"
#include "framework/entities/core/InitializedComponent.h"
#include "framework/entities/core/InterruptionComponent.h"
#include "framework/entities/core/LockComponent.h"
#include "framework/entities/core/TestComponent.h"
#include "framework/entities/core/TypeComponent.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/foundation/registry/TypeUtilities.h"
#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinarySerializerRuntime.h"
#include "framework/foundation/serialization/BinaryWriter.h"

namespace {

constexpr int EntityCount = 500;

// A stat-like component: three numbers.
class StatProbe final : public core::Component, public core::IBinarySerializable {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::HappinessStat;
  StatProbe() = default;
  explicit StatProbe(core::BlankTag) : maximum(0) {}
  core::TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(core::BinaryWriter& writer, core::SerializationContext*) const override {
    writer.WriteInt32(current);
    writer.WriteInt32(minimum);
    writer.WriteInt32(maximum);
  }
  void LoadBinary(core::BinaryReader& reader, core::SerializationContext*) override {
    current = reader.ReadInt32();
    minimum = reader.ReadInt32();
    maximum = reader.ReadInt32();
  }
  std::int32_t current = 0, minimum = 0, maximum = 100;
};

// A time-like component: ticks and a rate.
class TimeProbe final : public core::Component, public core::IBinarySerializable {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::HealthStat;
  TimeProbe() = default;
  explicit TimeProbe(core::BlankTag) : rate(0) {}
  core::TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(core::BinaryWriter& writer, core::SerializationContext*) const override {
    writer.WriteInt64(ticks);
    writer.WriteSingle(rate);
  }
  void LoadBinary(core::BinaryReader& reader, core::SerializationContext*) override {
    ticks = reader.ReadInt64();
    rate = reader.ReadSingle();
  }
  std::int64_t ticks = 0;
  float rate = 1.0f;
};

// A name-like component: one text.
class NameProbe final : public core::Component, public core::IBinarySerializable {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::CharacterNameComponent;
  NameProbe() = default;
  explicit NameProbe(core::BlankTag) {}
  core::TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(core::BinaryWriter& writer, core::SerializationContext*) const override { writer.WriteString(name); }
  void LoadBinary(core::BinaryReader& reader, core::SerializationContext*) override { name = reader.ReadString(); }
  std::string name;
};

// A counter-like component: one number.
class CounterProbe final : public core::Component, public core::IBinarySerializable {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::ManaStat;
  CounterProbe() = default;
  explicit CounterProbe(core::BlankTag) {}
  core::TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(core::BinaryWriter& writer, core::SerializationContext*) const override { writer.WriteInt32(visits); }
  void LoadBinary(core::BinaryReader& reader, core::SerializationContext*) override { visits = reader.ReadInt32(); }
  std::int32_t visits = 0;
};

void RegisterBenchTypes(core::TypeRegistry& registry) {
  registry.Add<CounterProbe>();
  registry.Add<StatProbe>();
  registry.Add<TimeProbe>();
  registry.Add<NameProbe>();
}

const bool registered = [] {
  core::UseEntityTypes();
  core::TypeUtilities::AddRegistrar(&RegisterBenchTypes);
  return true;
}();

// The same ten components as plain structs for cereal.
struct CerealEntity {
  std::int32_t guid = 0;
  std::uint8_t dimension = 0;
  bool unique = false;
  std::uint16_t type = 0;
  std::string blueprint;
  bool firstTime = false, involveSceneObject = false;
  std::uint8_t mode = 0;
  std::vector<std::uint16_t> controllers;
  std::int32_t lockGuid = 0;
  std::uint8_t lockDimension = 0;
  std::string testString;
  std::int32_t testInt = 0;
  std::uint16_t refAlias = 0;
  std::string interruption;
  std::int32_t current = 0, minimum = 0, maximum = 0;
  std::int64_t ticks = 0;
  float rate = 0;
  std::string name;
  std::int32_t visits = 0;

  template <class Archive>
  void serialize(Archive& archive) {
    archive(guid, dimension, unique, type, blueprint, firstTime, involveSceneObject, mode, controllers, lockGuid,
            lockDimension, testString, testInt, refAlias, interruption, current, minimum, maximum, ticks, rate, name,
            visits);
  }
};

struct CerealDimension {
  std::uint8_t name = 0;
  std::int32_t counter = 0;
  std::vector<CerealEntity> entities;

  template <class Archive>
  void serialize(Archive& archive) {
    archive(name, counter, entities);
  }
};

std::shared_ptr<core::Dimension> MakeDimension() {
  (void)registered;
  auto dimension = std::make_shared<core::Dimension>(core::DimensionName::Game);
  for (int i = 0; i < EntityCount; ++i) {
    auto entity = std::make_shared<core::Entity>();
    entity->AddOrReplace(std::make_shared<core::TypeComponent>(core::TypeAlias::Npc));
    entity->AddOrReplace(std::make_shared<core::BlueprintComponent>("villager-" + std::to_string(i % 20)));
    auto record = entity->GetOrAdd<core::InitializedComponent>();
    record->firstTimeInitialization = false;
    record->initializedControllers = {core::TypeAlias::ModifiersController, core::TypeAlias::TimeSystem};
    entity->GetOrAdd<core::LockComponent>()->lockSource = core::EntityId(10000 + i / 2, core::DimensionName::Game);
    auto test = entity->GetOrAdd<core::TestComponent>();
    test->testString = "notes of villager " + std::to_string(i);
    test->testInt = i;
    entity->AddOrReplace(std::make_shared<core::InterruptionComponent>("Resume"));
    auto stat = entity->GetOrAdd<StatProbe>();
    stat->current = i % 100;
    auto time = entity->GetOrAdd<TimeProbe>();
    time->ticks = 637000000000000000LL + i;
    entity->GetOrAdd<NameProbe>()->name = "Villager Number " + std::to_string(i);
    entity->GetOrAdd<CounterProbe>()->visits = i * 3;
    dimension->AddEntity(entity);
  }
  return dimension;
}

CerealDimension MakeCerealDimension() {
  CerealDimension dimension;
  dimension.name = 30;
  dimension.counter = 10000 + EntityCount;
  for (int i = 0; i < EntityCount; ++i) {
    CerealEntity entity;
    entity.guid = 10000 + i;
    entity.dimension = 30;
    entity.type = static_cast<std::uint16_t>(core::TypeAlias::Npc);
    entity.blueprint = "villager-" + std::to_string(i % 20);
    entity.controllers = {3009, 3002};
    entity.lockGuid = 10000 + i / 2;
    entity.lockDimension = 30;
    entity.testString = "notes of villager " + std::to_string(i);
    entity.testInt = i;
    entity.interruption = "Resume";
    entity.current = i % 100;
    entity.maximum = 100;
    entity.ticks = 637000000000000000LL + i;
    entity.rate = 1.0f;
    entity.name = "Villager Number " + std::to_string(i);
    entity.visits = i * 3;
    dimension.entities.push_back(std::move(entity));
  }
  return dimension;
}

void SaveDimension(benchmark::State& state) {
  const auto dimension = MakeDimension();
  std::size_t size = 0;
  for (auto _ : state) {
    auto bytes = core::BinarySerializerRuntime::GetBytes({dimension.get()});
    size = bytes.size();
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
  state.counters["bytes"] = static_cast<double>(size);
}

void LoadDimension(benchmark::State& state) {
  const auto bytes = core::BinarySerializerRuntime::GetBytes({MakeDimension().get()});
  for (auto _ : state) {
    auto loaded = core::BinarySerializerRuntime::LoadFromBytes<core::Dimension>(bytes);
    benchmark::DoNotOptimize(loaded.get());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void SaveDimensionWithCereal(benchmark::State& state) {
  const CerealDimension dimension = MakeCerealDimension();
  std::size_t size = 0;
  for (auto _ : state) {
    std::ostringstream stream;
    {
      cereal::BinaryOutputArchive archive(stream);
      archive(dimension);
    }
    const std::string bytes = stream.str();
    size = bytes.size();
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
  state.counters["bytes"] = static_cast<double>(size);
}

void LoadDimensionWithCereal(benchmark::State& state) {
  std::ostringstream out;
  {
    cereal::BinaryOutputArchive archive(out);
    archive(MakeCerealDimension());
  }
  const std::string bytes = out.str();
  for (auto _ : state) {
    std::istringstream stream(bytes);
    CerealDimension loaded;
    {
      cereal::BinaryInputArchive archive(stream);
      archive(loaded);
    }
    benchmark::DoNotOptimize(loaded.entities.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

BENCHMARK(SaveDimension)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadDimension)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveDimensionWithCereal)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadDimensionWithCereal)->Unit(benchmark::kMicrosecond);

}  // namespace
