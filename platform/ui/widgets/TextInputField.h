#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/IDeselectHandler.h"
#include "platform/ui/events/IPointerDownHandler.h"
#include "platform/ui/events/ISelectHandler.h"
#include "platform/ui/events/ITextInputHandler.h"

namespace platform {

// A one-line text field. A press selects it, and while selected it has the keyboard (TextInput):
// typed text goes in at the caret, without control characters and malformed UTF-8, up to
// characterLimit code points; Backspace and Delete remove one code point, Left, Right, Home and End
// move the caret, Submit lets the keyboard go. Its text component shows the text as written, never
// as markup; the placeholder shows while the text is empty; the caret (a child of the text
// component's object) blinks at its place while the field has the keyboard.
// Designer fields: "textComponent" (required path to a Text), "placeholder" (optional path), "caret"
// (optional path), "text", "characterLimit" (0: none), "interactable" (true), "caretBlinkRate" (blinks a
// second, 0: steady).
class TextInputField final : public EngineComponent,
                             public JsonFields,
                             public ITemplateReferences,
                             public IPointerDownHandler,
                             public ISelectHandler,
                             public IDeselectHandler,
                             public ITextInputHandler {
 public:
  TextInputField() = default;
  // The settings and the text, not the subscribers nor the focus.
  TextInputField(const TextInputField& other);
  std::shared_ptr<EngineComponent> Clone() const override { return std::make_shared<TextInputField>(*this); }

  SceneReference<Text> textComponent;
  SceneReference<SceneObject> placeholder;
  SceneReference<RectTransform> caret;
  int characterLimit = 0;
  float caretBlinkRate = 1.2f;

  const std::string& GetText() const { return text_; }
  // The text kept to what typing could give (control characters and malformed UTF-8 dropped, the
  // limit applied); the caret goes to its end. A change is announced.
  void SetText(std::string_view text);
  // Every change of the text, with the new text.
  Observable<std::string> OnValueChanged() const { return valueChanged_.AsObservable(); }

  // Code points before the caret.
  std::size_t CaretPosition() const { return caretPosition_; }
  bool IsFocused() const { return focused_; }
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Its own flag and the canvas groups above it.
  bool IsInteractable() const;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnTextInput(std::string_view text) override;
  void OnEditKey(EditKey key) override;
  void VisitReferences(TemplateReferenceVisitor& visitor) override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrameUpdate() override;
  void VisitJsonFields(JsonFieldVisitor& visitor) override;

 private:
  // The code points that may be typed: the text's own, without control characters.
  static std::vector<char32_t> Typeable(std::string_view text);
  void Insert(const std::vector<char32_t>& codePoints);
  void Changed();
  // The text component, the placeholder and the caret showing the present state.
  void Refresh();
  void PlaceCaret();
  void LetGo();

  std::string text_;
  std::vector<char32_t> codePoints_;
  std::size_t caretPosition_ = 0;
  bool interactable_ = true;
  bool focused_ = false;
  double focusTime_ = 0;
  Subject<std::string> valueChanged_;
};

}  // namespace platform
