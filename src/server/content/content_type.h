#pragma once

#include <filesystem>
#include <string_view>

namespace server::content {

// The media type of a content file by its extension; unknown kinds go out as plain bytes.
std::string_view ContentTypeOf(const std::filesystem::path& file);

}  // namespace server::content
