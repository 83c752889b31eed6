/*
 * Gives the text of a ReturnCode for the logs, from a table indexed by the negated code.
 */
#include "services/account/account_enums.h"

namespace Kestrune::ToolBox::Accounts {

std::string_view ReturnCodeName(ReturnCode code) {
  static constexpr std::array<std::string_view, 10> kNames = {"OK",
                                                              "ERROR",
                                                              "BAD_ARGUMENTS",
                                                              "NOT_SUPPORTED",
                                                              "SESSION_ERROR",
                                                              "BUSY",
                                                              "ACCOUNT_DOES_NOT_EXIST",
                                                              "USER_CANCELLED",
                                                              "NOT_READY",
                                                              "GOOGLE_PLAY_UPDATE_NEEDED"};
  // The codes run down from zero, so NOT_READY, -8, becomes index 8. The table must keep the order
  // of the enum, and a new code needs its name at the matching place. A value outside the table,
  // such as 3 or -10, yields "UNDEFINED".
  const auto index = -static_cast<std::int32_t>(code);
  if (index < 0 || index >= static_cast<std::int32_t>(kNames.size())) return "UNDEFINED";
  return kNames[static_cast<std::size_t>(index)];
}

}  // namespace Kestrune::ToolBox::Accounts
