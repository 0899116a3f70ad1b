// Saving and loading a dimension of 500 entities with ten components each (the yardsticks written with
// cereal are in CerealDimensionBench.cpp). One iteration is one noinline function, so that
// bench/callgrind-per-component.sh can count its instructions.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/DimensionBenchShape.h"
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

using bench_shape::EntityCount;

// A stat-like component: three numbers.
class StatProbe final : public core::Component, public core::IBinarySerializable {
 public:
  // The probes borrow existing aliases instead of adding new ones. Each must take a different
  // value, as a duplicate alias makes building the registry fail.
  static constexpr core::TypeAlias Alias = core::TypeAlias::HappinessStat;
  StatProbe() = default;
  // Starts maximum at 0 instead of 100. After a load the difference is gone, since LoadBinary
  // assigns all three numbers.
  explicit StatProbe(core::BlankTag) : maximum(0) {}
  core::TypeAlias GetTypeAlias() const override { return Alias; }
  // LoadBinary reads the numbers back in exactly this order. Nothing here marks which number is
  // which, so a change to one method needs the same change to the other.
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
  // Skips the default rate of 1; ticks and rate are both overwritten by LoadBinary.
  explicit TimeProbe(core::BlankTag) : rate(0) {}
  core::TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(core::BinaryWriter& writer, core::SerializationContext*) const override {
    writer.WriteInt64(ticks);
    writer.WriteSingle(rate);
  }
  // The widths have to match SaveBinary as well as the order: a 64-bit integer first, then a
  // single-precision float.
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
  // GetTypeAlias returns this same constant, so the alias on the class and the one reported by an
  // object cannot drift apart.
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

// A probe missing from this list would be unknown to the registry, so a component class added to
// MakeDimension belongs here too.
void RegisterBenchTypes(core::TypeRegistry& registry) {
  registry.Add<CounterProbe>();
  registry.Add<StatProbe>();
  registry.Add<TimeProbe>();
  registry.Add<NameProbe>();
}

// Runs once while the program's static objects are set up, before main starts the benchmarks. The
// registrar is therefore in place before LoadDimension asks for the registry.
const bool registered = [] {
  core::UseEntityTypes();
  core::TypeUtilities::AddRegistrar(&RegisterBenchTypes);
  return true;
}();

// Builds entities with six framework components and the four probes, ten in all. The values follow
// the cereal builders, so a change here needs the same change there to keep the comparison fair.
std::shared_ptr<core::Dimension> MakeDimension() {
  (void)registered;
  auto dimension = std::make_shared<core::Dimension>(core::DimensionName::Game);
  for (int i = 0; i < EntityCount; ++i) {
    auto entity = std::make_shared<core::Entity>();
    // AddOrReplace takes a component that is already built with its value, while GetOrAdd makes
    // one and hands it back to be filled in.
    entity->AddOrReplace(std::make_shared<core::TypeComponent>(core::TypeAlias::Npc));
    entity->AddOrReplace(std::make_shared<core::BlueprintComponent>("villager-" + std::to_string(i % 20)));
    auto record = entity->GetOrAdd<core::InitializedComponent>();
    record->firstTimeInitialization = false;
    record->initializedControllers = {core::TypeAlias::ModifiersController, core::TypeAlias::TimeSystem};
    // Two neighbours name the same lock source: entities 8 and 9 both get 10004.
    entity->GetOrAdd<core::LockComponent>()->lockSource = core::EntityId(10000 + i / 2, core::DimensionName::Game);
    auto test = entity->GetOrAdd<core::TestComponent>();
    test->testString = "notes of villager " + std::to_string(i);
    test->testInt = i;
    entity->AddOrReplace(std::make_shared<core::InterruptionComponent>("Resume"));
    auto stat = entity->GetOrAdd<StatProbe>();
    // Stays within 0 to 99, inside the default range of the probe, whose minimum and maximum are
    // left as they are.
    stat->current = i % 100;
    auto time = entity->GetOrAdd<TimeProbe>();
    time->ticks = 637000000000000000LL + i;
    entity->GetOrAdd<NameProbe>()->name = "Villager Number " + std::to_string(i);
    entity->GetOrAdd<CounterProbe>()->visits = i * 3;
    // The entity is added last, when all its components are filled in.
    dimension->AddEntity(entity);
  }
  return dimension;
}

// Takes a finished dimension, so building it is not counted. DoNotOptimize keeps the compiler from
// dropping the bytes as unused.
[[gnu::noinline]] std::size_t SaveStreamOnce(const core::Dimension& dimension) {
  const auto bytes = core::BinarySerializerRuntime::GetBytes({&dimension});
  benchmark::DoNotOptimize(bytes.data());
  return bytes.size();
}

// The loaded dimension is destroyed inside: freeing is part of what a load costs.
[[gnu::noinline]] void LoadStreamOnce(const std::vector<std::uint8_t>& bytes) {
  auto loaded = core::BinarySerializerRuntime::LoadFromBytes<core::Dimension>(bytes);
  benchmark::DoNotOptimize(loaded.get());
}

// One dimension serves all iterations, passed as const. The bytes counter shows the size of one
// save, to be compared with the same counter of the cereal benchmarks.
void SaveDimension(benchmark::State& state) {
  const auto dimension = MakeDimension();
  std::size_t size = 0;
  for (auto _ : state) size = SaveStreamOnce(*dimension);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
  state.counters["bytes"] = static_cast<double>(size);
}

void LoadDimension(benchmark::State& state) {
  // The raw pointer is good only within this statement: the temporary dimension is destroyed at
  // its end, and just the bytes remain for the loop.
  const auto bytes = core::BinarySerializerRuntime::GetBytes({MakeDimension().get()});
  core::TypeUtilities::Registry();  // built on first use: outside the measured loads
  for (auto _ : state) LoadStreamOnce(bytes);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

// Times are shown in microseconds, as in the cereal benchmarks, so the figures can be read side by
// side.
BENCHMARK(SaveDimension)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadDimension)->Unit(benchmark::kMicrosecond);

}  // namespace
