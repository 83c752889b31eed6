#include "platform/text/arabic_shaper.h"

#include <fribidi.h>

#include <algorithm>
#include <vector>

#include "engine/gfx/text_markup.h"

namespace platform::text {
namespace {

bool HasArabicLetter(const std::vector<FriBidiChar>& text) {
  return std::any_of(text.begin(), text.end(),
                     [](FriBidiChar c) { return FRIBIDI_ARAB_SHAPES(fribidi_get_joining_type(c)) != 0; });
}

std::vector<FriBidiChar> ToCodePoints(const std::string& valid) {
  std::vector<FriBidiChar> text(valid.size());
  const FriBidiStrIndex length = fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, valid.data(),
                                                            static_cast<FriBidiStrIndex>(valid.size()), text.data());
  text.resize(static_cast<std::size_t>(std::max<FriBidiStrIndex>(length, 0)));
  return text;
}

std::string ToUtf8(const std::vector<FriBidiChar>& text) {
  std::string utf8(text.size() * 4 + 1, '\0');
  const FriBidiStrIndex length = fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, text.data(),
                                                            static_cast<FriBidiStrIndex>(text.size()), utf8.data());
  utf8.resize(static_cast<std::size_t>(std::max<FriBidiStrIndex>(length, 0)));
  return utf8;
}

// Joining looks at the embedding levels only so as not to join across a change of direction; the
// levels are used for nothing else, and the text keeps its logical order.
void Shape(std::vector<FriBidiChar>& text) {
  const auto length = static_cast<FriBidiStrIndex>(text.size());
  std::vector<FriBidiCharType> types(text.size());
  std::vector<FriBidiBracketType> brackets(text.size());
  std::vector<FriBidiLevel> levels(text.size());
  std::vector<FriBidiArabicProp> joining(text.size());
  fribidi_get_bidi_types(text.data(), length, types.data());
  fribidi_get_bracket_types(text.data(), length, types.data(), brackets.data());
  FriBidiParType direction = FRIBIDI_PAR_ON;
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()) == 0) {
    return;
  }
  fribidi_get_joining_types(text.data(), length, joining.data());
  fribidi_join_arabic(types.data(), length, levels.data(), joining.data());
  const std::vector<FriBidiChar> original = text;
  fribidi_shape(FRIBIDI_FLAG_SHAPE_ARAB_PRES | FRIBIDI_FLAG_SHAPE_ARAB_LIGA, levels.data(), length, joining.data(),
                text.data());
  // A ligature leaves a filler where its second letter stood; fillers that were in the text stay.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != FRIBIDI_CHAR_FILL || original[i] == FRIBIDI_CHAR_FILL) {
      text[kept++] = text[i];
    }
  }
  text.resize(kept);
}

}  // namespace

std::string ShapeArabic(std::string_view utf8) {
  std::string valid = engine::gfx::MakeValidUtf8(utf8);
  std::vector<FriBidiChar> text = ToCodePoints(valid);
  if (!HasArabicLetter(text)) {
    return valid;
  }
  Shape(text);
  return ToUtf8(text);
}

}  // namespace platform::text
