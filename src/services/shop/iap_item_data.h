#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "services/shop/iap_type.h"
#include "wire/backend/catalogue.h"

namespace Kestrune::Tumbleyard {

// The shop's own members of a catalogue item's custom data.
struct IAPItemCustomData {
  std::string OldValue;
  std::string Tag;
  std::int32_t Order = 0;
  std::int64_t Multiplier = 0;
  std::string Platform;

  // Nothing when the text is empty, not a JSON object, or a member has the wrong type: such an item
  // counts as having no custom data.
  static std::optional<IAPItemCustomData> Parse(std::string_view json);
};

// The shop screen's view of one catalogue item.
struct IAPItemData {
  std::string ID;
  Tumbleyard::IAPType IAPType = Tumbleyard::IAPType::NONE;
  std::string IconURL;
  std::string Value;
  std::string Cost;
  std::optional<IAPItemCustomData> CustomData;

  // The tab named by an item class in any letter case; NONE for any other class.
  static Tumbleyard::IAPType TypeOfClass(std::string_view itemClass);
  static IAPItemData From(const wire::backend::CatalogItem& item, std::string cost);
};

}  // namespace Kestrune::Tumbleyard
