#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/Picture.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/richtext/RichTextDrawList.h"
#include "platform/richtext/RichTextLayout.h"
#include "platform/text/FontLibrary.h"
#include "platform/ui/EnumNames.h"
#include "platform/ui/RectTransform.h"

namespace platform {

namespace {

// Found once per data folder: texts with sprites are drawn every frame.
std::shared_ptr<const Picture> GlyphPicture() {
  if (!Engine::Exists() || !Engine::Current().Application().HasFolders()) return nullptr;
  static std::filesystem::path folder;
  static std::shared_ptr<const Picture> picture;
  const auto& dataPath = Engine::Current().Application().DataPath();
  if (!picture || folder != dataPath) {
    picture = Picture::AtLocation(Text::SpriteSheet().picture);
    folder = dataPath;
  }
  return picture;
}

}  // namespace

const GlyphSheet& Text::SpriteSheet() {
  static const GlyphSheet sheet;
  return sheet;
}

RichTextFonts Text::Fonts(float pixelsPerUnit) const {
  return RichTextFonts(FontLibrary::Shared(), font, fontStyle, fontSize, pixelsPerUnit);
}

float Text::CurrentWidth() const {
  const auto object = GetSceneObject();
  const auto rect = object ? object->GetComponent<RectTransform>() : nullptr;
  return rect ? rect->Size().x : 0;
}

const RichTextBlock& Text::CachedLayout(LayoutCache& cache, float width, float pixelsPerUnit) const {
  if (!cache.valid || cache.width != width || cache.pixelsPerUnit != pixelsPerUnit || cache.size != fontSize ||
      cache.style != fontStyle || cache.font != font || cache.text != text_) {
    auto fonts = Fonts(pixelsPerUnit);
    cache.block = RichTextLayout::Layout(text_, width, fonts);
    cache.valid = true;
    cache.text = text_;
    cache.font = font;
    cache.style = fontStyle;
    cache.size = fontSize;
    cache.width = width;
    cache.pixelsPerUnit = pixelsPerUnit;
  }
  return cache.block;
}

RichTextBlock Text::Layout(float width) const {
  return CachedLayout(measured_, wrap ? std::max(width, 1.0f) : 0, measuredPixelsPerUnit_);
}

// Unwrapped, also for a wrapping text: the width it would like, not that of its longest word.
float Text::PreferredWidth() const { return CachedLayout(unwrapped_, 0, measuredPixelsPerUnit_).width; }

// Read from the cache, not copied: layouts ask for it many times a frame.
float Text::PreferredHeight() const { return CachedLayout(measured_, wrap ? std::max(CurrentWidth(), 1.0f) : 0, measuredPixelsPerUnit_).height; }

void Text::Draw(const UiDrawContext& context) const {
  if (text_.empty()) return;
  // Laid out with the faces it is drawn with, so what is measured is what shows.
  const float pixelsPerUnit = context.pixelsPerUnit * context.placement.scale.y;
  // Faces at small pixel sizes are wider than their size says: the layout measures with the canvas's
  // faces from now on, so a text given its preferred size draws in it (a hair of slack for rounding).
  measuredPixelsPerUnit_ = context.pixelsPerUnit;
  auto fonts = Fonts(pixelsPerUnit);
  const RichTextBlock& block =
      CachedLayout(drawn_, wrap ? std::max(context.placement.local.width * WrapSlack, 1.0f) : 0, pixelsPerUnit);
  const Rect area = context.ToPixels(context.placement.CanvasRect());
  const int column = static_cast<int>(alignment) % 3;
  const int row = static_cast<int>(alignment) / 3;
  Color drawn = DrawnColor();
  drawn.a *= context.alpha;
  const RichTextDrawList::Box box{0, 0, context.placement.local.width, context.placement.local.height};
  const auto items = RichTextDrawList::Build(block, box, static_cast<float>(column) / 2, static_cast<float>(row) / 2,
                                             drawn, fonts);
  std::shared_ptr<const Picture> glyphs;
  for (const auto& item : items) {
    DrawCommand command;
    command.rect = {area.x + item.x, area.y + item.y, item.width, item.height};
    command.color = item.color;
    command.clip = context.clip;
    command.source = context.source;
    switch (item.kind) {
      case RichTextDrawItem::Kind::Text:
        command.kind = DrawKind::Text;
        command.text = item.text;
        command.fontFamily = item.family;
        command.fontStyle = item.fontStyle;
        command.fontPixelSize = item.pixelSize;
        break;
      case RichTextDrawItem::Kind::Line:
        command.kind = DrawKind::SolidRect;
        break;
      case RichTextDrawItem::Kind::Sprite: {
        const auto cell = SpriteSheet().CellOf(item.sprite);
        if (!glyphs) glyphs = GlyphPicture();
        if (!cell || !glyphs) continue;
        command.kind = DrawKind::Picture;
        command.picture = glyphs;
        command.pictureCell = Rect{static_cast<float>(cell->x), static_cast<float>(cell->y), static_cast<float>(cell->size),
                                   static_cast<float>(cell->size)};
        break;
      }
    }
    context.renderer.Draw(command);
  }
}

void Text::VisitJsonFields(JsonFieldVisitor& visitor) {
  Graphic::VisitJsonFields(visitor);
  visitor.Field("text", text_);
  visitor.Field("font", font);
  visitor.Field("fontMaterial", fontMaterial);
  visitor.Field("fontStyle", fontStyle);
  visitor.Field("fontSize", fontSize);
  visitor.Field("alignment", alignment);
  visitor.Field("wrap", wrap);
}

}  // namespace platform
