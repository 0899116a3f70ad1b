#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/foundation/utilities/SingletonBehaviour.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/math/Color.h"

namespace core {

// The scene's text colours and the colour and strike-through wrappers built from them; texts get
// their colour tags only from here. The colours are set in the scene.
class RichTextHelper final : public SingletonBehaviour<RichTextHelper>, public platform::JsonFields {
 public:
  static constexpr std::string_view ColorCloseTag = "</color>";
  // A soft hyphen drawn fully transparent: a place where a long word may break, showing nothing.
  static constexpr std::string_view HiddenHyphen = "<alpha=#00>\u00AD<alpha=#FF>";
  static constexpr std::string_view NonBreakingHyphen = "\u2011";
  // A transparent non-breaking hyphen in place of a space where the line must not break.
  static constexpr std::string_view NonBreakingSpace = "<alpha=#00>\u2011<alpha=#FF>";

  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<RichTextHelper>(*this); }

  // "<color=#RRGGBB>": each channel as a byte in upper-case hexadecimal; alpha is dropped.
  static std::string GetColorTag(const platform::Color& color);
  static std::string Strike(std::string_view text) { return "<s>" + std::string(text) + "</s>"; }

  std::string RedNegativeColorTag() const { return GetColorTag(redNegativeColor); }
  std::string GreenPositiveColorTag() const { return GetColorTag(greenPositiveColor); }
  std::string MoneyColorTag() const { return GetColorTag(moneyColor); }
  std::string DefaultTextColorTag() const { return GetColorTag(defaultTextColor); }
  std::string APColorTag() const { return GetColorTag(aPColor); }

  std::string RedNegativeColor(std::string_view text) const { return Wrap(redNegativeColor, text); }
  std::string MoneyColor(std::string_view text) const { return Wrap(moneyColor, text); }
  std::string APColor(std::string_view text) const { return Wrap(aPColor, text); }
  std::string CurseColor(std::string_view text) const { return Wrap(curseColor, text); }

  platform::Color redNegativeColor{0.86f, 0.2f, 0.2f};
  platform::Color greenPositiveColor{0.2f, 0.7f, 0.3f};
  platform::Color moneyColor{0.85f, 0.65f, 0.1f};
  platform::Color defaultTextColor{0.2f, 0.2f, 0.2f};
  platform::Color curseColor{0.55f, 0.25f, 0.7f};
  platform::Color aPColor{0.2f, 0.5f, 0.9f};

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  static std::string Wrap(const platform::Color& color, std::string_view text);
};

}  // namespace core
