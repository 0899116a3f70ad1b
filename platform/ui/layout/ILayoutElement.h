#pragma once

namespace platform {

// What a UI object asks of the layout: sizes below 0 say nothing (another element or the default
// decides). Of several on one object the highest priority that says something wins.
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  // Called children first before the sizes of that axis are read; the vertical call comes after the
  // widths are set, so a height may depend on the width.
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float MinWidth() const { return -1; }
  virtual float PreferredWidth() const { return -1; }
  virtual float FlexibleWidth() const { return -1; }
  virtual float MinHeight() const { return -1; }
  virtual float PreferredHeight() const { return -1; }
  virtual float FlexibleHeight() const { return -1; }
  virtual int LayoutPriority() const { return 1; }
};

}  // namespace platform
