/*
 * Connects a TextEditor, which holds the text and caret, to the label, the placeholder and the
 * device's text input. The router starts and ends editing; in between, keys, typed text and
 * pointer moves change the editor, and Edited brings the visuals up to date and then notifies.
 * Caret and selection geometry comes from a cached layout of the label, which TextCaret turns into
 * quads. Blinking runs on its own clock, which restarts whenever the caret is refreshed.
 */
#include "engine/ui/text_field.h"

#include <cmath>

#include "engine/ui/ui_system.h"

namespace engine::ui {

// The line mode and the limit must be set before the text, because the editor applies both while
// taking it in. Text set earlier in code goes through again for the same reason. No change is
// reported.
void TextField::Awake() {
  editor_.SetSingleLine(!multiLine_);
  editor_.SetLimit(static_cast<std::size_t>(std::max(0, characterLimit_)));
  editor_.SetText(textSet_ ? std::string(editor_.Text()) : initialText_);
  PrepareLabel();
}

void TextField::SetTextComponent(Label* label) {
  textComponent_ = label;
  // The cache compares text, size and style but not the label, so a new label needs an explicit
  // reset.
  layout_.reset();
  PrepareLabel();
}

void TextField::SetPlaceholder(Graphic* placeholder) {
  placeholder_ = placeholder;
  ShowText();
}

void TextField::PrepareLabel() {
  if (Label* label = textComponent_.Get()) {
    label->SetRichText(false);  // the caret's byte positions are those of the plain text
    // A label that already carries a caret keeps it, so repeated calls add no second one.
    if (label->Owner().GetComponent<TextCaret>() == nullptr) label->Owner().AddComponent<TextCaret>().SetField(this);
  }
  ShowText();
}

Display* TextField::GetDisplay() const { return GetRuntime().GetWorld().display.get(); }

void TextField::SetText(std::string_view text) {
  textSet_ = true;
  std::string before = editor_.Text();
  editor_.SetText(text);
  Edited(before != editor_.Text());
}

void TextField::SetTextWithoutNotify(std::string_view text) {
  textSet_ = true;
  editor_.SetText(text);
  ShowText();
  RefreshCaret();
}

// Lowering the limit can cut the text, which is then reported like any other edit; a negative
// limit becomes 0, meaning none.
void TextField::SetCharacterLimit(int limit) {
  characterLimit_ = std::max(0, limit);
  std::string before = editor_.Text();
  editor_.SetLimit(static_cast<std::size_t>(characterLimit_));
  Edited(before != editor_.Text());
}

void TextField::Focus() { UiSystem::Of(GetRuntime()).Router().Focus(this); }

void TextField::Unfocus() {
  auto& router = UiSystem::Of(GetRuntime()).Router();
  // Clears the focus only if this field holds it, so disabling one field does not end the editing
  // of another.
  if (router.Focused() == this) router.Focus(nullptr);
}

void TextField::BeginEdit() {
  if (focused_ || !IsInteractable()) return;
  focused_ = true;
  editor_.MoveEnd(false);
  if (Display* display = GetDisplay()) display->SetTextInputActive(true);
  RefreshCaret();
}

void TextField::EndEdit() {
  if (!focused_) return;
  // Cleared before the callback, so a nested call to EndEdit returns at the check above and the
  // end is reported once.
  focused_ = false;
  if (Display* display = GetDisplay()) display->SetTextInputActive(false);
  RefreshCaret();
  onEndEdit_.Invoke(Owner(), editor_.Text());
}

void TextField::OnDisable() {
  Selectable::OnDisable();
  Unfocus();
}

void TextField::OnText(const std::string& text) {
  if (focused_) Edited(editor_.Insert(text));
}

// Keys that move the caret or select break out to the refresh at the bottom; keys that edit return
// through Edited, which refreshes by itself.
void TextField::OnKey(const KeyDown& key) {
  if (!focused_) return;
  Display* display = GetDisplay();
  switch (key.key) {
    case Key::Left:
      editor_.MoveLeft(key.shift);
      break;
    case Key::Right:
      editor_.MoveRight(key.shift);
      break;
    case Key::Home:
      editor_.MoveHome(key.shift);
      break;
    case Key::End:
      editor_.MoveEnd(key.shift);
      break;
    case Key::SelectAll:
      editor_.SelectAll();
      break;
    case Key::Backspace:
      return Edited(editor_.Backspace());
    case Key::Delete:
      return Edited(editor_.Delete());
    case Key::Copy:
      if (display != nullptr && editor_.HasSelection()) display->SetClipboardText(editor_.SelectedText());
      return;
    case Key::Cut:
      if (display == nullptr || !editor_.HasSelection()) return;
      display->SetClipboardText(editor_.SelectedText());
      return Edited(editor_.DeleteSelection());
    case Key::Paste:
      // Pasted text takes the same way as typed text, so the limit holds and a single-line field
      // drops line breaks.
      if (display != nullptr) Edited(editor_.Insert(display->ClipboardText()));
      return;
    case Key::Enter:
      if (multiLine_) return Edited(editor_.Insert("\n"));
      return Unfocus();
    default:
      return;
  }
  RefreshCaret();
}

// The callback comes last, so a handler finds the label and caret already matching the text. An
// edit that changed nothing still restarts the blink.
void TextField::Edited(bool changed) {
  if (changed) ShowText();
  RefreshCaret();
  if (changed) onValueChanged_.Invoke(Owner(), editor_.Text());
}

void TextField::ShowText() {
  if (Label* label = textComponent_.Get()) label->SetText(editor_.Text());
  if (Graphic* placeholder = placeholder_.Get()) placeholder->SetEnabled(editor_.Text().empty());
}

// Restarting the blink keeps the caret visible right after typing or moving, instead of letting it
// vanish mid-phase.
void TextField::RefreshCaret() {
  blinkStart_ = GetRuntime().GetTime().unscaledTime;
  caretShown_ = true;
  if (Label* label = textComponent_.Get()) {
    if (auto* caret = label->Owner().GetComponent<TextCaret>()) caret->Refresh();
  }
}

void TextField::Update() {
  if (!focused_ || caretBlinkRate_ <= 0) return;
  const Time& time = GetRuntime().GetTime();
  double phase = (time.unscaledTime - blinkStart_) * caretBlinkRate_;
  // The caret turns on at each whole phase and off at each half.
  double nextTurn = (std::floor(phase * 2) + 1) / 2;
  // Asks for a frame just when the caret next turns. At 0.5 blinks a second, half a second after a
  // restart, the phase is 0.25 and the next turn 0.5, so the frame is due in 0.5 seconds.
  GetRuntime().RequestFrameBy(time.realtimeSinceStartup + (nextTurn - phase) / caretBlinkRate_);
  bool shown = std::fmod(phase, 1.0) < 0.5;
  if (shown == caretShown_) return;
  caretShown_ = shown;
  if (Label* label = textComponent_.Get()) {
    if (auto* caret = label->Owner().GetComponent<TextCaret>()) caret->Refresh();
  }
}

// Needs a text component, which each caller checks first. The reference refers to the cache and
// lasts until the layout is rebuilt or reset.
const gfx::TextLayout& TextField::Layout() const {
  const Label& label = *textComponent_;
  glm::vec2 size = label.Rect().LocalRect().size;
  gfx::TextStyle style = label.StyleAt(1);
  if (!layout_ || layout_->text != editor_.Text() || layout_->size != size || !(layout_->style == style)) {
    layout_.emplace(CachedLayout{editor_.Text(), size, style, label.LayoutInUnits()});
  }
  return layout_->layout;
}

std::optional<Rect2> TextField::CaretRect() const {
  if (!focused_ || !caretShown_ || editor_.HasSelection() || !textComponent_) return std::nullopt;
  gfx::Rect caret = Layout().CaretRect(editor_.Caret());
  glm::vec2 origin = textComponent_->Rect().LocalRect().min;
  // Centres the bar on the character edge: with a width of 4 and an edge at x 100, it covers 98 to
  // 102, shifted by the box's origin.
  return Rect2{origin + glm::vec2(caret.x - caretWidth_ * 0.5f, caret.y), {caretWidth_, caret.height}};
}

std::vector<Rect2> TextField::SelectionRects() const {
  std::vector<Rect2> rects;
  if (!focused_ || !editor_.HasSelection() || !textComponent_) return rects;
  glm::vec2 origin = textComponent_->Rect().LocalRect().min;
  for (const gfx::Rect& rect : Layout().SelectionRects(editor_.SelectionBegin(), editor_.SelectionEnd())) {
    rects.push_back({origin + glm::vec2(rect.x, rect.y), {rect.width, rect.height}});
  }
  return rects;
}

std::size_t TextField::IndexAt(glm::vec2 position) const {
  if (!textComponent_) return editor_.Text().size();
  const RectTransform& rect = textComponent_->Rect();
  // The layout measures from the box's corner, while the transformed point is relative to the
  // label's own origin, so the corner is subtracted.
  glm::vec2 inBox = rect.InverseTransformPoint(position) - rect.LocalRect().min;
  return Layout().IndexAt(inBox);
}

void TextField::OnPointerDown(const PointerEventData& event) {
  Selectable::OnPointerDown(event);
  if (!focused_) return;
  editor_.MoveTo(IndexAt(event.position), false);
  RefreshCaret();
}

void TextField::OnDrag(const PointerEventData& event) {
  if (!focused_) return;
  // Extending leaves the anchor where the press put it, so the drag selects from there.
  editor_.MoveTo(IndexAt(event.position), true);
  RefreshCaret();
}

void TextCaret::BuildMesh(Mesh& mesh, const MeshContext&) {
  TextField* field = field_.Get();
  if (field == nullptr) return;
  for (const Rect2& rect : field->SelectionRects())
    mesh.AddQuad(nullptr, rect, {0, 0}, {1, 1}, field->SelectionColor());
  // CaretRect is empty while there is a selection, so the bar and the highlight are never drawn
  // together.
  if (auto caret = field->CaretRect()) mesh.AddQuad(nullptr, *caret, {0, 0}, {1, 1}, field->CaretColor());
}

}  // namespace engine::ui
