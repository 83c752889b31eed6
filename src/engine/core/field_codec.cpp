/*
 * Holds the text helpers that the codecs share and the Parse methods of the non-template codecs.
 * An input goes through ValueText to become text, is trimmed or split, and is stored only once it
 * has been read in full. ParseRecord works one level higher: it finds the input of each declared
 * field and calls that field's own parser.
 */
#include "engine/core/field_codec.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/type_builder.h"

namespace engine::codec {

std::string_view Trim(std::string_view text) {
  while (!text.empty() &&
         (text.front() == ' ' || text.front() == '\t' || text.front() == '\n' || text.front() == '\r')) {
    text.remove_prefix(1);
  }
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n' || text.back() == '\r')) {
    text.remove_suffix(1);
  }
  return text;
}

std::vector<std::string_view> SplitList(std::string_view text) {
  std::vector<std::string_view> items;
  std::size_t start = 0;
  // The loop runs one step past the text so that the last item is closed too. For "1, 2" the comma
  // ends "1", the blank after it yields an empty item that is dropped, and the end of the text
  // gives "2".
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == ',' || text[i] == ' ') {
      auto item = Trim(text.substr(start, i - start));
      if (!item.empty()) items.push_back(item);
      start = i + 1;
    }
  }
  return items;
}

bool ParseFloats(std::string_view text, float* out, int count) {
  auto items = SplitList(text);
  if (static_cast<int>(items.size()) != count) return false;
  for (int i = 0; i < count; ++i) {
    // strtof needs a terminated string, which a view into a longer text is not.
    std::string item(items[static_cast<std::size_t>(i)]);
    char* end = nullptr;
    out[i] = std::strtof(item.c_str(), &end);
    // Without this check "1.5x" would pass as 1.5.
    if (end != item.c_str() + item.size()) return false;
  }
  return true;
}

std::optional<std::string_view> ValueText(const FieldInput& input) {
  if (input.text) return input.text;
  // No value at all differs from an empty one: the string codec refuses the first and accepts the
  // second.
  if (input.node == nullptr) return std::nullopt;
  if (auto value = input.node->Attribute("value")) return value;
  return input.node->Text();
}

std::string Fail(const FieldInput& input, std::string_view message) {
  return input.where.empty() ? std::string(message) : input.where + ": " + std::string(message);
}

// Stops at the first field that fails; the fields before it have already been written to the
// record.
bool ParseRecord(const RecordInfo& info, void* record, const FieldInput& input, const ParseContext& context,
                 std::string& error) {
  if (input.node == nullptr) {
    error = Fail(input, "needs an element of its own");
    return false;
  }
  for (const auto& field : info.fields) {
    // An attribute has no place of its own, so its errors name the record's element.
    FieldInput fieldInput{std::nullopt, nullptr, input.node->Where()};
    if (auto attribute = input.node->Attribute(field.name)) {
      fieldInput.text = attribute;
    } else {
      for (const FieldNode* child : input.node->Children()) {
        // An attribute wins over a child element, and among several children with the same tag the
        // last one counts.
        if (child->Tag() == field.name) fieldInput.node = child;
      }
    }
    if (!fieldInput.text && fieldInput.node == nullptr) {
      if (field.required) {
        error = Fail(input, "'" + field.name + "' must be set");
        return false;
      }
      // An optional field that is absent keeps the value the record came with.
      continue;
    }
    if (!field.parse(record, fieldInput, context, error)) return false;
  }
  return true;
}

}  // namespace engine::codec

namespace engine {

bool FieldCodec<bool>::Parse(bool& value, const FieldInput& input, const ParseContext&, std::string& error) {
  auto text = codec::ValueText(input);
  auto trimmed = text ? codec::Trim(*text) : std::string_view();
  // The assignment is also the result: storing true returns true, and the next line negates the
  // stored false to report success.
  if (trimmed == "true") return (value = true);
  if (trimmed == "false") return !(value = false);
  error = codec::Fail(input, "needs true or false");
  return false;
}

bool FieldCodec<std::string>::Parse(std::string& value, const FieldInput& input, const ParseContext&,
                                    std::string& error) {
  auto text = codec::ValueText(input);
  if (!text) {
    error = codec::Fail(input, "needs a text");
    return false;
  }
  // Blanks at either end are kept, since they may be part of the text.
  value = std::string(*text);
  return true;
}

bool FieldCodec<glm::vec2>::Parse(glm::vec2& value, const FieldInput& input, const ParseContext&, std::string& error) {
  // ParseFloats may fill some numbers before it fails, so they land here first and value stays as
  // it was.
  float parts[2];
  auto text = codec::ValueText(input);
  if (!text || !codec::ParseFloats(*text, parts, 2)) {
    error = codec::Fail(input, "needs two numbers");
    return false;
  }
  value = {parts[0], parts[1]};
  return true;
}

bool FieldCodec<glm::vec3>::Parse(glm::vec3& value, const FieldInput& input, const ParseContext&, std::string& error) {
  float parts[3];
  auto text = codec::ValueText(input);
  if (!text || !codec::ParseFloats(*text, parts, 3)) {
    error = codec::Fail(input, "needs three numbers");
    return false;
  }
  value = {parts[0], parts[1], parts[2]};
  return true;
}

bool FieldCodec<gfx::Color>::Parse(gfx::Color& value, const FieldInput& input, const ParseContext&,
                                   std::string& error) {
  auto text = codec::ValueText(input);
  auto parsed = text ? gfx::Color::FromHex(codec::Trim(*text)) : std::nullopt;
  if (!parsed) {
    error = codec::Fail(input, "needs a colour as #RRGGBB or #RRGGBBAA");
    return false;
  }
  value = *parsed;
  return true;
}

std::string FieldCodec<gfx::Color>::Format(const gfx::Color& value) {
  // Expects channels from 0 to 1, which give 00 to FF: 0.5 becomes 127.5, rounds to 128 and is
  // written as 80. Alpha is written even when the colour is opaque.
  auto byte = [](float channel) { return static_cast<int>(std::lround(channel * 255.0f)); };
  return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(value.r), byte(value.g), byte(value.b), byte(value.a));
}

}  // namespace engine
