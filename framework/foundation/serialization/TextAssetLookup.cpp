/*
 * Keeps one process-wide finder in a function-local static, built on first use, and passes each
 * lookup to it; an empty finder gives null.
 */
#include "framework/foundation/serialization/TextAssetLookup.h"

namespace core {

namespace {
TextAssetLookup::Finder& CurrentFinder() {
  static TextAssetLookup::Finder finder;
  return finder;
}
}  // namespace

std::shared_ptr<const platform::TextAsset> TextAssetLookup::Find(const std::string& assetId) {
  return CurrentFinder() ? CurrentFinder()(assetId) : nullptr;
}

void TextAssetLookup::SetFinder(Finder finder) { CurrentFinder() = std::move(finder); }

}  // namespace core
