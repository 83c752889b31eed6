#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/field_codec.h"
#include "engine/core/type_builder.h"
#include "engine/ui/image.h"

namespace CorbelEngine::Localization {

// Shows the sprite of a key on the image of its object, and again after every language change.
class LocalizedSprite : public engine::Component {
 public:
  // The engine draws sprites through UI images only; a component asking for a sprite renderer finds none.
  enum class SpriteComponentType { Image = 0, SpriteRenderer = 1 };

  static constexpr std::string_view kTypeName = "LocalizedSprite";
  static void Describe(engine::TypeBuilder<LocalizedSprite>& t) {
    t.Field("type", &LocalizedSprite::type).Field("key", &LocalizedSprite::key);
  }

  static void OnLanguageChanged();

  void Start() override;
  void Refresh();

  SpriteComponentType type = SpriteComponentType::Image;
  std::string key;

 private:
  engine::Handle<engine::ui::Image> image_;
};

}  // namespace CorbelEngine::Localization

template <>
struct engine::EnumNames<CorbelEngine::Localization::LocalizedSprite::SpriteComponentType> {
  static constexpr std::array<std::string_view, 2> names = {"Image", "SpriteRenderer"};
};
