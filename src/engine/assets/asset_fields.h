#pragma once

#include <string>

#include "engine/assets/resources.h"
#include "engine/core/field_codec.h"
#include "engine/figure/figure_data.h"

namespace engine {

namespace codec {
// A resource named in a scene; an empty text or "none" names nothing. Load(name, reason) does the
// loading, so that sprites and sounds share the rest.
template <class Ref, class Load>
bool ParseResource(Ref& value, const FieldInput& input, std::string& error, Load load) {
  auto text = ValueText(input);
  auto name = text ? Trim(*text) : std::string_view();
  value = nullptr;
  if (name.empty() || name == "none") return true;
  std::string reason;
  value = load(name, reason);
  if (!value) error = Fail(input, reason);
  return value != nullptr;
}
}  // namespace codec

// Fields that hold a sprite, a sound or a figure by name. Clones share the loaded asset.
template <>
struct FieldCodec<SpriteRef> : PlainCodec<SpriteRef> {
  static constexpr std::string_view kind = "sprite";
  static bool Parse(SpriteRef& value, const FieldInput& input, const ParseContext& context, std::string& error) {
    return codec::ParseResource(value, input, error, [&context](std::string_view name, std::string& reason) {
      return context.Assets().Sprite(name, &reason);
    });
  }
  static std::string Format(const SpriteRef& value) { return value ? value->Name() : "none"; }
};

template <>
struct FieldCodec<AudioClipRef> : PlainCodec<AudioClipRef> {
  static constexpr std::string_view kind = "audio";
  static bool Parse(AudioClipRef& value, const FieldInput& input, const ParseContext& context, std::string& error) {
    return codec::ParseResource(value, input, error, [&context](std::string_view name, std::string& reason) {
      return context.Assets().Audio(name, &reason);
    });
  }
  static std::string Format(const AudioClipRef& value) { return value ? value->name : "none"; }
};

template <>
struct FieldCodec<std::shared_ptr<const figure::FigureData>> : PlainCodec<std::shared_ptr<const figure::FigureData>> {
  static constexpr std::string_view kind = "figure";
  static bool Parse(std::shared_ptr<const figure::FigureData>& value, const FieldInput& input,
                    const ParseContext& context, std::string& error) {
    return codec::ParseResource(value, input, error, [&context](std::string_view name, std::string& reason) {
      return context.Assets().Figure(name, &reason);
    });
  }
  static std::string Format(const std::shared_ptr<const figure::FigureData>& value) {
    return value ? value->Name() : "none";
  }
};

}  // namespace engine
