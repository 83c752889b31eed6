#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "toolbox/storage/storage_provider.h"

namespace Kestrune::ToolBox::Common::Utilities::Storage {

// Compact JSON with "_timestamp" first, then "_data" of section objects of text values.
std::string StoreToJson(const StorageProvider::Store& store);
// Nothing when the text is no such record; a record without "_data" counts as none.
std::optional<StorageProvider::Store> StoreFromJson(std::string_view text);

}  // namespace Kestrune::ToolBox::Common::Utilities::Storage
