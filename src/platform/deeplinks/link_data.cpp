#include "platform/deeplinks/link_data.h"

#include <nlohmann/json.hpp>

namespace platform::deeplinks {
namespace {

std::string Dump(const nlohmann::ordered_json& value) {
  return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

std::string ContentObject::Json() const { return Dump({{"canonicalIdentifier", canonicalIdentifier}}); }

std::string LinkProperties::Json() const {
  return Dump({{"channel", channel}, {"feature", feature}, {"controlParameters", controlParameters}});
}

}  // namespace platform::deeplinks
