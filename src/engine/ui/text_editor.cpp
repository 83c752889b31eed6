/*
 * Edits UTF-8 text by whole characters. Incoming text is made valid first, so the boundary helpers
 * can rely on continuation bytes to find where characters start. Caret and anchor then move
 * between such boundaries, and a completed edit leaves them equal, at the place of the change.
 */
#include "engine/ui/text_editor.h"

#include <algorithm>

#include "engine/gfx/text_markup.h"

namespace engine::ui {

namespace {

// Continuation bytes have the form 10xxxxxx; in valid text every other byte starts a character.
bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Units of the character that starts with this byte: four-byte sequences lie outside the BMP.
std::size_t UnitsOf(char lead) { return (static_cast<unsigned char>(lead) & 0xF8) == 0xF0 ? 2 : 1; }

std::size_t NextBoundary(std::string_view text, std::size_t index) {
  if (index >= text.size()) return text.size();
  ++index;
  while (index < text.size() && IsContinuation(text[index])) ++index;
  return index;
}

std::size_t PreviousBoundary(std::string_view text, std::size_t index) {
  if (index == 0) return 0;
  --index;
  while (index > 0 && IsContinuation(text[index])) --index;
  return index;
}

}  // namespace

std::size_t Utf16Length(std::string_view text) {
  std::size_t units = 0;
  for (char byte : text) {
    if (!IsContinuation(byte)) units += UnitsOf(byte);
  }
  return units;
}

// Takes characters while their units fit. For an "a", a four-byte emoji and a "b", a budget of 2
// keeps just the "a", since the emoji would bring the count to 3.
std::string_view PrefixWithinUtf16(std::string_view text, std::size_t units) {
  std::size_t used = 0;
  std::size_t end = 0;
  while (end < text.size()) {
    std::size_t next = NextBoundary(text, end);
    used += UnitsOf(text[end]);
    if (used > units) break;
    end = next;
  }
  return text.substr(0, end);
}

std::string TextEditor::Clean(std::string_view text) const {
  std::string valid = gfx::MakeValidUtf8(text);
  if (singleLine_) {
    std::erase_if(valid, [](char c) { return c == '\n' || c == '\r'; });
  }
  return valid;
}

// Pulls an index past the end back to the end, and one inside a character down to that character's
// first byte.
std::size_t TextEditor::Snap(std::size_t index) const {
  index = std::min(index, text_.size());
  while (index > 0 && index < text_.size() && IsContinuation(text_[index])) --index;
  return index;
}

void TextEditor::SetText(std::string_view text) {
  text_ = Clean(text);
  // The prefix is a view into text_ itself, so it is copied to a new string before the assignment.
  if (limit_ > 0) text_ = std::string(PrefixWithinUtf16(text_, limit_));
  caret_ = anchor_ = text_.size();
}

void TextEditor::SetLimit(std::size_t utf16Units) {
  limit_ = utf16Units;
  if (limit_ > 0 && Utf16Length(text_) > limit_) SetText(text_);
}

void TextEditor::MoveTo(std::size_t index, bool extend) {
  caret_ = Snap(index);
  if (!extend) anchor_ = caret_;
}

void TextEditor::MoveLeft(bool extend) {
  // With a selection, a plain move only collapses it to its left edge and steps no further.
  if (HasSelection() && !extend) return MoveTo(SelectionBegin(), false);
  MoveTo(PreviousBoundary(text_, caret_), extend);
}

void TextEditor::MoveRight(bool extend) {
  if (HasSelection() && !extend) return MoveTo(SelectionEnd(), false);
  MoveTo(NextBoundary(text_, caret_), extend);
}

void TextEditor::SelectAll() {
  anchor_ = 0;
  caret_ = text_.size();
}

bool TextEditor::DeleteSelection() {
  if (!HasSelection()) return false;
  std::size_t begin = SelectionBegin();
  text_.erase(begin, SelectionEnd() - begin);
  caret_ = anchor_ = begin;
  return true;
}

bool TextEditor::Insert(std::string_view typed) {
  std::string clean = Clean(typed);
  // The selection goes first, so its units are free again under the limit: with a limit of 5, a
  // full text and 2 units selected, 2 units can be typed.
  bool changed = DeleteSelection();
  if (limit_ > 0) {
    std::size_t used = Utf16Length(text_);
    clean = std::string(PrefixWithinUtf16(clean, used >= limit_ ? 0 : limit_ - used));
  }
  // Even with nothing to insert, removing the selection may have changed the text.
  if (clean.empty()) return changed;
  text_.insert(caret_, clean);
  caret_ = anchor_ = caret_ + clean.size();
  return true;
}

bool TextEditor::Backspace() {
  if (DeleteSelection()) return true;
  if (caret_ == 0) return false;
  std::size_t start = PreviousBoundary(text_, caret_);
  text_.erase(start, caret_ - start);
  caret_ = anchor_ = start;
  return true;
}

bool TextEditor::Delete() {
  if (DeleteSelection()) return true;
  if (caret_ >= text_.size()) return false;
  text_.erase(caret_, NextBoundary(text_, caret_) - caret_);
  return true;
}

}  // namespace engine::ui
