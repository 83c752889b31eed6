/*
 * Turns a failed backend call into a single line of JSON for log messages, with the members in the
 * order written.
 */
#include "services/account/backend_error.h"

#include <array>
#include <nlohmann/json.hpp>

namespace Kestrune::ToolBox::Accounts {

std::string ErrorJson(const platform::backend::CallResult& aError) {
  static constexpr std::array<const char*, 4> kStatus = {"Ok", "Unreachable", "Refused", "Malformed"};
  // The status number picks the name, so the table must keep the enum's order and cover its
  // values.
  return nlohmann::ordered_json{{"status", kStatus[static_cast<std::size_t>(aError.status)]},
                                {"httpStatus", aError.httpStatus},
                                {"code", aError.code},
                                {"error", aError.error},
                                {"errorMessage", aError.message}}
      .dump();
}

}  // namespace Kestrune::ToolBox::Accounts
