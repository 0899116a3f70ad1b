#include "platform/ui/Text.h"

#include <array>
#include <cmath>

#include "platform/engine/objects/SceneObject.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextWrapper.h"
#include "platform/ui/EnumNames.h"
#include "platform/ui/RectTransform.h"

namespace platform {

std::shared_ptr<const Font> Text::LayoutFont() const {
  return FontLibrary::Shared().GetOrDefault(font, fontStyle, fontSize);
}

float Text::CurrentWidth() const {
  const auto object = GetSceneObject();
  const auto rect = object ? object->GetComponent<RectTransform>() : nullptr;
  return rect ? rect->Size().x : 0;
}

TextBlock Text::Layout(float width) const {
  const auto layoutFont = LayoutFont();
  return TextWrapper::Layout(text_, wrap ? std::max(width, 1.0f) : 0, *layoutFont);
}

float Text::PreferredWidth() const { return TextWrapper::Layout(text_, 0, *LayoutFont()).width; }

float Text::PreferredHeight() const { return Layout(CurrentWidth()).height; }

void Text::Draw(const UiDrawContext& context) const {
  if (text_.empty()) return;
  const Rect area = context.placement.CanvasRect();
  const float unitsPerLayoutUnit = context.placement.scale.x;
  const TextBlock block = Layout(context.placement.local.width);
  const int column = static_cast<int>(alignment) % 3;
  const int row = static_cast<int>(alignment) / 3;
  const float blockHeight = block.height * context.placement.scale.y;
  float top = area.YMax();
  if (row == 1) top = area.YMax() - (area.height - blockHeight) / 2;
  if (row == 2) top = area.y + blockHeight;
  Color drawn = DrawnColor();
  drawn.a *= context.alpha;
  const int pixelSize =
      std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * context.pixelsPerUnit * context.placement.scale.y)));
  for (const auto& line : block.lines) {
    const float lineHeight = block.lineHeight * context.placement.scale.y;
    const float lineWidth = line.width * unitsPerLayoutUnit;
    float left = area.x;
    if (column == 1) left = area.x + (area.width - lineWidth) / 2;
    if (column == 2) left = area.XMax() - lineWidth;
    if (!line.text.empty()) {
      DrawCommand command;
      command.kind = DrawKind::Text;
      command.rect = context.ToPixels({left, top - lineHeight, lineWidth, lineHeight});
      command.color = drawn;
      command.clip = context.clip;
      command.text = line.text;
      command.fontFamily = font.empty() ? std::string(FontLibrary::DefaultFamily) : font;
      command.fontStyle = fontStyle;
      command.fontPixelSize = pixelSize;
      command.source = context.source;
      context.renderer.Draw(command);
    }
    top -= lineHeight;
  }
}

void Text::VisitJsonFields(JsonFieldVisitor& visitor) {
  Graphic::VisitJsonFields(visitor);
  visitor.Field("text", text_);
  visitor.Field("font", font);
  visitor.Field("fontStyle", fontStyle);
  visitor.Field("fontSize", fontSize);
  visitor.Field("alignment", alignment);
  visitor.Field("wrap", wrap);
}

}  // namespace platform
