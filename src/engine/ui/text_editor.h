#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::ui {

// The length of UTF-8 text in UTF-16 units, the measure a character limit counts in.
std::size_t Utf16Length(std::string_view text);
// The longest start of the text that fits this many UTF-16 units without cutting a character.
std::string_view PrefixWithinUtf16(std::string_view text, std::size_t units);

// Text under edit: valid UTF-8 with a caret and a selection anchor, both byte indices on character
// boundaries. A limit, when set, caps the text in UTF-16 units; typing past it is dropped.
class TextEditor {
 public:
  const std::string& Text() const { return text_; }
  // Replaces the text (made valid, single-line when asked, cut to the limit); the caret goes to the end.
  void SetText(std::string_view text);
  void SetLimit(std::size_t utf16Units);
  void SetSingleLine(bool singleLine) { singleLine_ = singleLine; }

  std::size_t Caret() const { return caret_; }
  std::size_t Anchor() const { return anchor_; }
  bool HasSelection() const { return caret_ != anchor_; }
  std::size_t SelectionBegin() const { return caret_ < anchor_ ? caret_ : anchor_; }
  std::size_t SelectionEnd() const { return caret_ < anchor_ ? anchor_ : caret_; }
  std::string SelectedText() const { return text_.substr(SelectionBegin(), SelectionEnd() - SelectionBegin()); }

  // With extend the anchor stays, so the selection grows or shrinks.
  void MoveTo(std::size_t index, bool extend);
  void MoveLeft(bool extend);
  void MoveRight(bool extend);
  void MoveHome(bool extend) { MoveTo(0, extend); }
  void MoveEnd(bool extend) { MoveTo(text_.size(), extend); }
  void SelectAll();

  // Each returns whether the text changed.
  bool Insert(std::string_view typed);  // replaces the selection
  bool Backspace();
  bool Delete();
  bool DeleteSelection();

 private:
  std::string Clean(std::string_view text) const;
  std::size_t Snap(std::size_t index) const;
  std::string text_;
  std::size_t caret_ = 0;
  std::size_t anchor_ = 0;
  std::size_t limit_ = 0;
  bool singleLine_ = true;
};

}  // namespace engine::ui
