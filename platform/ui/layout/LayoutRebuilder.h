#pragma once

namespace platform {

class RectTransform;

// Lays out a subtree at once: widths first (every element computes its input, children before
// parents; then every controller sets sizes, parents before children, fitters before the groups of
// their object), then heights the same way, so heights may depend on the widths just set.
class LayoutRebuilder {
 public:
  static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace platform
