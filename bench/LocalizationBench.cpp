// The cost of a text lookup: indexing a language's source once, then a plain key, and a key whose
// pattern fills call tokens and an inner key (each a table access plus replacements in one string).

#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "framework/services/localization/ImmutableToken.h"
#include "framework/services/localization/Localization.h"
#include "framework/services/localization/LocalizationSource.h"

namespace {

// A source of n plain keys and two patterns with placeholders.
std::shared_ptr<core::LocalizationSource> MakeSource(int keys) {
  // Keys run from Key.0 to Key.(n-1), so a benchmark that looks up Key.1234 needs a source of at
  // least 1235 keys.
  auto source = std::make_shared<core::LocalizationSource>();
  for (int i = 0; i < keys; ++i) source->entries.emplace_back("Key." + std::to_string(i), core::Pattern("Text number " + std::to_string(i)));
  source->entries.emplace_back("Common.Level", core::Pattern("level [N]", {"[N]"}));
  // [N] is listed although this text does not contain it: it comes in with the text of the inner
  // key Common.Level.
  source->entries.emplace_back("Event.Story", core::Pattern("[Name] reached Common.Level at the age of [Age]; [Name] was happy.",
                                                            {"[Name]", "[Age]", "[N]"}, {"Common.Level"}));
  // Called after the last entry is added, so that the index covers all of them.
  source->Prepare();
  return source;
}

// The least system that can answer a lookup: it passes keys and tokens straight to the source,
// knows no registered tokens and ignores attempts to register one.
class SourceSystem final : public core::ILocalizationSystem {
 public:
  explicit SourceSystem(std::shared_ptr<core::LocalizationSource> source) : source(std::move(source)) {}
  std::string Localize(const std::string& key, const core::Tokens& tokens) override { return source->Localize(key, tokens); }
  std::shared_ptr<const core::Token> GetToken(const std::string&) const override { return nullptr; }
  void RegisterToken(std::shared_ptr<const core::Token>) override {}
  std::shared_ptr<core::LocalizationSource> source;
};

void BM_PrepareSource(benchmark::State& state) {
  const auto source = MakeSource(static_cast<int>(state.range(0)));
  // Each pass indexes the same source again, which MakeSource has already prepared once. The item
  // count covers the plain keys, not the two patterns.
  for (auto _ : state) source->Prepare();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PrepareSource)->Arg(2000);

void BM_LocalizePlainKey(benchmark::State& state) {
  const auto system = std::make_shared<SourceSystem>(MakeSource(2000));
  // The lambda holds a shared pointer, so the system lives as long as the lookup is set.
  core::Localization::SetSystemLookup([system] { return system; });
  const std::string key = "Key.1234";
  for (auto _ : state) benchmark::DoNotOptimize(core::Localization::Localize(key));
  // Clears the static lookup, so that this system is not left behind for the next benchmark.
  core::Localization::SetSystemLookup(nullptr);
}
BENCHMARK(BM_LocalizePlainKey);

void BM_LocalizeTokensAndInnerKey(benchmark::State& state) {
  const auto system = std::make_shared<SourceSystem>(MakeSource(2000));
  core::Localization::SetSystemLookup([system] { return system; });
  // Tokens and key are made before the loop, so only the lookup and the replacements are timed.
  // With these values the story reads: Ann reached level 7 at the age of 30; Ann was happy.
  const core::Tokens tokens{std::make_shared<core::ImmutableToken>("[Name]", "Ann"), std::make_shared<core::ImmutableToken>("[Age]", "30"),
                            std::make_shared<core::ImmutableToken>("[N]", "7")};
  const std::string key = "Event.Story";
  for (auto _ : state) benchmark::DoNotOptimize(core::Localization::Localize(key, tokens));
  core::Localization::SetSystemLookup(nullptr);
}
BENCHMARK(BM_LocalizeTokensAndInnerKey);

}  // namespace
