#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/field_codec.h"

namespace Kestrune::ToolBox::Accounts {

// How the player signed in; UNKNOWN is also "not signed in".
enum class AccountType : std::int32_t { UNKNOWN = 0, GUEST = 1, FACEBOOK = 2, GOOGLEPLAY = 3, GAMECENTER = 4 };

// The result of every asynchronous call of the accounts and social layers.
enum class ReturnCode : std::int32_t {
  OK = 0,
  ERROR = -1,
  BAD_ARGUMENTS = -2,
  NOT_SUPPORTED = -3,
  SESSION_ERROR = -4,
  BUSY = -5,
  ACCOUNT_DOES_NOT_EXIST = -6,
  USER_CANCELLED = -7,
  NOT_READY = -8,
  GOOGLE_PLAY_UPDATE_NEEDED = -9,
};

std::string_view ReturnCodeName(ReturnCode code);

}  // namespace Kestrune::ToolBox::Accounts

template <>
struct engine::EnumNames<Kestrune::ToolBox::Accounts::AccountType> {
  static constexpr std::array<std::string_view, 5> names = {"UNKNOWN", "GUEST", "FACEBOOK", "GOOGLEPLAY", "GAMECENTER"};
};
