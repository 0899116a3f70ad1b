/*
 * Times the two steps that turn marked-up text into placed text: parsing a string into runs, and
 * laying those runs out with real fonts. Both use the same cost line, and the layout benchmark
 * parses it once beforehand so that its loop holds layout alone.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/richtext/RichTextFonts.h"
#include "platform/richtext/RichTextLayout.h"
#include "platform/richtext/RichTextParser.h"
#include "platform/text/FontLibrary.h"

namespace {

// A cost line of the shape the game writes: icons, coloured amounts, struck-out old values.
const std::string CostText =
    "<sprite=1><color=#D9A61A>1 250</color> <sprite=2><color=#3380E6>3</color> per year. "
    "<s>Old position</s> New position, salary <color=#33B34D>+400</color>, happiness <sprite=10>"
    "<color=#DB3333>-2</color>; a long description that wraps over several lines of the card.";

void BM_RichTextParse(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(platform::RichTextParser::Parse(CostText));
}
BENCHMARK(BM_RichTextParse);

void BM_RichTextLayoutWithFonts(benchmark::State& state) {
  // Declared before the fonts that are built on it, and so destroyed after them.
  platform::FontLibrary library({std::filesystem::path(platform::FontLibrary::SystemFontsFolder)});
  platform::RichTextFonts fonts(library, "DejaVu Sans", platform::FontStyle::Regular, 28);
  const auto runs = platform::RichTextParser::Parse(CostText);
  // The width of 600 is fixed, so every pass breaks the same lines.
  for (auto _ : state) benchmark::DoNotOptimize(platform::RichTextLayout::Layout(runs, 600, fonts));
}
BENCHMARK(BM_RichTextLayoutWithFonts);

}  // namespace
