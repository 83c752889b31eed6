#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/field_codec.h"
#include "engine/core/type_builder.h"
#include "engine/ui/label.h"

namespace CorbelEngine::Localization {

// Shows the text of a key on the label of its object, and again after every language change.
class LocalizedString : public engine::Component {
 public:
  // The engine has one label kind, which serves the UI text and the rich-text label; it draws no 3D
  // text mesh, so a component asking for one finds none.
  enum class TextComponentType { Text = 0, TextMesh = 1, TextMeshPro = 2 };

  static constexpr std::string_view kTypeName = "LocalizedString";
  static void Describe(engine::TypeBuilder<LocalizedString>& t) {
    t.Field("type", &LocalizedString::type).Field("key", &LocalizedString::key);
  }

  // Refreshes every registered component, dropping those destroyed since.
  static void OnLanguageChanged();

  void Start() override;
  void Refresh();

  TextComponentType type = TextComponentType::TextMeshPro;
  std::string key;

 private:
  engine::Handle<engine::ui::Label> label_;
};

}  // namespace CorbelEngine::Localization

template <>
struct engine::EnumNames<CorbelEngine::Localization::LocalizedString::TextComponentType> {
  static constexpr std::array<std::string_view, 3> names = {"Text", "TextMesh", "TextMeshPro"};
};
