#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/input_event.h"
#include "engine/gfx/text_layout.h"
#include "engine/ui/callback.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text_editor.h"

namespace engine::ui {

// A box to type in. A tap focuses it (and turns the device's text input on); a tap elsewhere ends
// the editing and invokes onEndEdit. Its label shows the text, its placeholder shows while the
// text is empty, and a caret and selection are drawn over the label.
class TextField : public Selectable, public DragHandler {
 public:
  static constexpr std::string_view kTypeName = "TextField";
  static void Describe(TypeBuilder<TextField>& t) {
    t.Base<Selectable>("Selectable")
        .Field("textComponent", &TextField::textComponent_)
        .Field("placeholder", &TextField::placeholder_)
        .Field("text", &TextField::initialText_)
        .Field("characterLimit", &TextField::characterLimit_)
        .Field("multiLine", &TextField::multiLine_)
        .Field("caretBlinkRate", &TextField::caretBlinkRate_)
        .Field("caretWidth", &TextField::caretWidth_)
        .Field("caretColor", &TextField::caretColor_)
        .Field("selectionColor", &TextField::selectionColor_)
        .Field("onValueChanged", &TextField::onValueChanged_)
        .Field("onEndEdit", &TextField::onEndEdit_);
  }

  const std::string& Text() const { return editor_.Text(); }
  void SetText(std::string_view text);
  void SetTextWithoutNotify(std::string_view text);
  // In UTF-16 units, as platforms count; 0 is none.
  int CharacterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit);
  const TextEditor& Editor() const { return editor_; }
  Label* TextComponent() const { return textComponent_.Get(); }
  void SetTextComponent(Label* label);
  void SetPlaceholder(Graphic* placeholder);
  bool IsFocused() const { return focused_; }
  Callback<std::string>& OnValueChanged() { return onValueChanged_; }
  Callback<std::string>& OnEndEdit() { return onEndEdit_; }

  // Focus through the router, so that one field at a time is edited.
  void Focus();
  void Unfocus();
  // Called by the router.
  void BeginEdit();
  void EndEdit();
  void OnKey(const KeyDown& key);
  void OnText(const std::string& text);

  // In the label's own space: where the caret is (while it shows) and what is selected.
  std::optional<Rect2> CaretRect() const;
  std::vector<Rect2> SelectionRects() const;
  gfx::Color CaretColor() const { return caretColor_; }
  gfx::Color SelectionColor() const { return selectionColor_; }

  void OnPointerDown(const PointerEventData& event) override;
  bool DragsAtOnce() const override { return true; }
  void OnDrag(const PointerEventData& event) override;
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Edited(bool changed);
  void PrepareLabel();
  void ShowText();
  void RefreshCaret();
  std::size_t IndexAt(glm::vec2 position) const;
  const gfx::TextLayout& Layout() const;
  Display* GetDisplay() const;

  Handle<Label> textComponent_;
  Handle<Graphic> placeholder_;
  std::string initialText_;
  // Text given in code before the field woke up wins over the scene's initial text.
  bool textSet_ = false;
  int characterLimit_ = 0;
  bool multiLine_ = false;
  float caretBlinkRate_ = 0.85f;  // blinks a second
  float caretWidth_ = 4;
  gfx::Color caretColor_ = gfx::Color::FromBytes(0x2B, 0x2B, 0x2B);
  gfx::Color selectionColor_ = gfx::Color::FromBytes(0xA8, 0xCE, 0xFF, 0xC0);
  Callback<std::string> onValueChanged_;
  Callback<std::string> onEndEdit_;

  TextEditor editor_;
  bool focused_ = false;
  double blinkStart_ = 0;
  bool caretShown_ = true;
  struct CachedLayout {
    std::string text;
    glm::vec2 size;
    gfx::TextStyle style;
    gfx::TextLayout layout;
  };
  mutable std::optional<CachedLayout> layout_;
};

// Draws a text field's caret and selection over its label; the field adds it to its label.
class TextCaret : public Graphic {
 public:
  static constexpr std::string_view kTypeName = "TextCaret";
  static void Describe(TypeBuilder<TextCaret>& t) { t.Base<Graphic>("Graphic").Field("field", &TextCaret::field_); }
  TextCaret() { SetRaycastTarget(false); }

  void SetField(TextField* field) { field_ = field; }
  void Refresh() { Changed(); }

 protected:
  void BuildMesh(Mesh& mesh, const MeshContext& context) override;

 private:
  Handle<TextField> field_;
};

}  // namespace engine::ui
