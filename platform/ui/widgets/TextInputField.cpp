/*
 * Edits text as code points, so a caret step or a deletion covers a whole code point, and keeps a
 * UTF-8 copy for display, JSON and subscribers. Edits that alter the text end in Changed, which
 * re-encodes, redraws and then announces; caret moves and focus changes only redraw. Typing and
 * keys count only between OnSelect and the loss of focus, and only while the field is
 * interactable. The caret index must stay between 0 and the number of code points, since
 * insertion, deletion and measuring build iterators from it.
 */
#include "platform/ui/widgets/TextInputField.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/richtext/RichTextFonts.h"
#include "platform/richtext/RichTextLayout.h"
#include "platform/richtext/RichTextParser.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/Utf8.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/events/EventSystem.h"

namespace platform {

namespace {

// Covers line breaks and tabs as well as DEL and the range 0x80 to 0x9F, so filtered text stays on
// one line.
bool IsControl(char32_t codePoint) { return codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0); }

double Now() { return Engine::Exists() ? Engine::Current().Time().UnscaledTime() : 0; }

// Escapes the text just as Refresh does, so the width measured belongs to the string that is shown
// and a typed tag counts as its characters.
float UnwrappedWidth(const Text& text, std::string_view plain) {
  if (plain.empty()) return 0;
  RichTextFonts fonts(FontLibrary::Shared(), text.font, text.fontStyle, text.fontSize);
  return RichTextLayout::Layout(RichTextParser::Escape(plain), 0, fonts).width;
}

}  // namespace

// Lists its members by hand: a setting added to the class must be added here too, or clones get
// its default value.
TextInputField::TextInputField(const TextInputField& other)
    : EngineComponent(other),
      JsonFields(other),
      ITemplateReferences(other),
      IPointerDownHandler(other),
      ISelectHandler(other),
      IDeselectHandler(other),
      ITextInputHandler(other),
      textComponent(other.textComponent),
      placeholder(other.placeholder),
      caret(other.caret),
      characterLimit(other.characterLimit),
      caretBlinkRate(other.caretBlinkRate),
      text_(other.text_),
      codePoints_(other.codePoints_),
      caretPosition_(other.caretPosition_),
      interactable_(other.interactable_) {}

// Malformed UTF-8 anywhere discards the whole string, not just the bad bytes, and gives an empty
// result.
std::vector<char32_t> TextInputField::Typeable(std::string_view text) {
  const auto decoded = Utf8::Decode(text);
  if (!decoded) return {};
  std::vector<char32_t> kept;
  std::copy_if(decoded->begin(), decoded->end(), std::back_inserter(kept), [](char32_t each) { return !IsControl(each); });
  return kept;
}

// With a limit of 3, "ab\ncd" first loses its line break and is then cut to "abc". Setting the
// text already held still moves the caret to the end but announces nothing, so a subscriber that
// writes the same text back does not loop.
void TextInputField::SetText(std::string_view text) {
  std::vector<char32_t> kept = Typeable(text);
  if (characterLimit > 0 && kept.size() > static_cast<std::size_t>(characterLimit)) kept.resize(characterLimit);
  const bool same = kept == codePoints_;
  codePoints_ = std::move(kept);
  caretPosition_ = codePoints_.size();
  if (same) return Refresh();
  Changed();
}

void TextInputField::Insert(const std::vector<char32_t>& codePoints) {
  std::size_t room = codePoints.size();
  // The subtraction is done in int and clamped, because the text can be longer than a limit
  // lowered later. With a limit of 5, 3 code points held and 4 arriving, the first 2 go in; with 7
  // held, none do.
  if (characterLimit > 0)
    room = std::min(room, static_cast<std::size_t>(std::max(0, characterLimit - static_cast<int>(codePoints_.size()))));
  if (room == 0) return;
  codePoints_.insert(codePoints_.begin() + static_cast<std::ptrdiff_t>(caretPosition_), codePoints.begin(),
                     codePoints.begin() + static_cast<std::ptrdiff_t>(room));
  caretPosition_ += room;
  Changed();
}

void TextInputField::Changed() {
  text_ = Utf8::Encode(codePoints_);
  // Restarts the blink, so the caret is in its visible half right after an edit.
  focusTime_ = Now();
  Refresh();
  valueChanged_.OnNext(text_);
}

void TextInputField::SetInteractable(bool interactable) {
  interactable_ = interactable;
  // Asks the combined state, so a field switched on under a blocking canvas group still lets go.
  if (!IsInteractable()) LetGo();
}

bool TextInputField::IsInteractable() const {
  if (!interactable_) return false;
  const auto object = GetSceneObject();
  return !object || CanvasGroup::EffectOn(*object).interactable;
}

void TextInputField::OnPointerDown(PointerEventData&) {}

void TextInputField::OnSelect() {
  if (!IsInteractable()) return;
  focused_ = true;
  focusTime_ = Now();
  // The caret goes to the end of the text wherever the press landed.
  caretPosition_ = codePoints_.size();
  Refresh();
}

void TextInputField::OnDeselect() {
  focused_ = false;
  Refresh();
}

void TextInputField::OnTextInput(std::string_view text) {
  if (!focused_ || !IsInteractable()) return;
  Insert(Typeable(text));
}

void TextInputField::OnEditKey(EditKey key) {
  if (!focused_ || !IsInteractable()) return;
  switch (key) {
    case EditKey::Backspace:
      if (caretPosition_ == 0) return;
      // The decrement comes first and gives the index to erase: in "abc" with the caret at 2,
      // index 1 goes, leaving "ac" and the caret at 1.
      codePoints_.erase(codePoints_.begin() + static_cast<std::ptrdiff_t>(--caretPosition_));
      return Changed();
    case EditKey::Delete:
      if (caretPosition_ >= codePoints_.size()) return;
      codePoints_.erase(codePoints_.begin() + static_cast<std::ptrdiff_t>(caretPosition_));
      return Changed();
    case EditKey::Left: caretPosition_ = caretPosition_ > 0 ? caretPosition_ - 1 : 0; break;
    case EditKey::Right: caretPosition_ = std::min(caretPosition_ + 1, codePoints_.size()); break;
    case EditKey::Home: caretPosition_ = 0; break;
    case EditKey::End: caretPosition_ = codePoints_.size(); break;
    case EditKey::Submit: return LetGo();
  }
  focusTime_ = Now();
  Refresh();
}

void TextInputField::LetGo() {
  const auto system = EventSystem::Current();
  const auto object = GetSceneObject();
  // Clears the selection only when it is this field's own, so another selected object keeps it.
  // The focus flag is dropped below in either case, even with no event system.
  if (system && object && system->CurrentSelected() == object) system->SetSelected(nullptr);
  focused_ = false;
  Refresh();
}

void TextInputField::Refresh() {
  if (const auto shown = textComponent.Get()) shown->SetText(RichTextParser::Escape(text_));
  if (const auto hint = placeholder.Get()) hint->SetActive(codePoints_.empty());
  PlaceCaret();
}

void TextInputField::PlaceCaret() {
  const auto mark = caret.Get();
  if (!mark) return;
  const auto markObject = mark->GetSceneObject();
  const auto shown = textComponent.Get();
  bool visible = focused_ && shown;
  if (visible && caretBlinkRate > 0) {
    // The phase is the fraction of the current blink, and the caret shows in its first half. At
    // 1.2 blinks a second, 0.5 seconds after the restart gives 0.6, so it is hidden.
    const double phase = std::fmod((Now() - focusTime_) * caretBlinkRate, 1.0);
    visible = phase < 0.5;
  }
  if (markObject) markObject->SetActive(visible);
  if (!shown) return;
  const std::vector<char32_t> beforeCaret(codePoints_.begin(), codePoints_.begin() + static_cast<std::ptrdiff_t>(caretPosition_));
  const float before = UnwrappedWidth(*shown, Utf8::Encode(beforeCaret));
  const auto textObject = shown->GetSceneObject();
  const auto textRect = textObject ? textObject->GetComponent<RectTransform>() : nullptr;
  const float boxWidth = textRect ? textRect->Size().x : 0;
  const float lineWidth = UnwrappedWidth(*shown, text_);
  const int column = static_cast<int>(shown->alignment) % 3;
  // In a box 200 wide, with a line of 80 and 30 of it before the caret, columns 0, 1 and 2 put the
  // caret at 30, 90 and 150.
  const float start = column == 0 ? 0 : column == 1 ? (boxWidth - lineWidth) / 2 : boxWidth - lineWidth;
  mark->anchorMin = {0, 0.5f};
  mark->anchorMax = {0, 0.5f};
  mark->anchoredPosition = {start + before, 0};
}

// JSON fills only text_, so a mismatch with the code points means they must be rebuilt. When the
// two agree, as on enabling again, the caret keeps its place.
void TextInputField::OnEnabled() {
  // The designer's text arrives as bytes: kept to what typing could give, without an announcement.
  if (Utf8::Encode(codePoints_) != text_) {
    codePoints_ = Typeable(text_);
    if (characterLimit > 0 && codePoints_.size() > static_cast<std::size_t>(characterLimit)) codePoints_.resize(characterLimit);
    text_ = Utf8::Encode(codePoints_);
    caretPosition_ = codePoints_.size();
  }
  Refresh();
}

void TextInputField::OnDisabled() {
  // A field that goes away lets go of the keyboard, so nothing types into a hidden screen.
  if (focused_) LetGo();
}

void TextInputField::OnFrameUpdate() {
  // Checked each frame because a canvas group above can block the field without a call to
  // SetInteractable.
  if (focused_ && !IsInteractable()) return LetGo();
  if (focused_) PlaceCaret();
}

void TextInputField::VisitReferences(TemplateReferenceVisitor& visitor) {
  visitor.Required("textComponent", textComponent);
  visitor.Optional("placeholder", placeholder);
  visitor.Optional("caret", caret);
}

void TextInputField::VisitJsonFields(JsonFieldVisitor& visitor) {
  visitor.Field("textComponent", textComponent);
  visitor.Field("placeholder", placeholder);
  visitor.Field("caret", caret);
  visitor.Field("text", text_);
  visitor.Field("characterLimit", characterLimit);
  visitor.Field("interactable", interactable_);
  visitor.Field("caretBlinkRate", caretBlinkRate);
}

}  // namespace platform
