#pragma once

#include <array>
#include <string_view>

#include "engine/core/field_codec.h"
#include "engine/gfx/color.h"
#include "engine/gfx/rect_offset.h"
#include "engine/ui/layout_group.h"

namespace engine::imgui {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
// Where the text sits in its box: the nine places a layout puts its children.
using TextAnchor = ui::ChildAlignment;
// Whether text taller or wider than its box is cut at the box or drawn on past it.
enum class TextClipping { Overflow, Clip };

struct GuiStyleState {
  gfx::Color textColor{0.8f, 0.8f, 0.8f, 1};
  gfx::Color background{0, 0, 0, 0.6f};
  bool operator==(const GuiStyleState&) const = default;
};

// How an immediate-mode element is drawn: a filled box with its text laid out inside the padding.
// The border is the frame around the box's background that keeps its width when the box grows.
struct GuiStyle {
  FontStyle fontStyle = FontStyle::Normal;
  int fontSize = 14;  // pixels
  TextAnchor alignment = TextAnchor::UpperCenter;
  gfx::RectOffset border{6, 6, 6, 6};
  gfx::RectOffset padding{4, 4, 4, 4};
  TextClipping clipping = TextClipping::Clip;
  GuiStyleState normal;
  bool operator==(const GuiStyle&) const = default;
};

}  // namespace engine::imgui

template <>
struct engine::EnumNames<engine::imgui::FontStyle> {
  static constexpr std::array<std::string_view, 4> names = {"Normal", "Bold", "Italic", "BoldAndItalic"};
};
