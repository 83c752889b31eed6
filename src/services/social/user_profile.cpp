/*
 * Writes a profile as JSON and implements the copying, growing and clearing of the mutable kind.
 */
#include "services/social/user_profile.h"

#include <nlohmann/json.hpp>

namespace Kestrune::ToolBox::Accounts {

std::string UserProfile::ToString() const {
  nlohmann::ordered_json friends = nlohmann::ordered_json::array();
  for (const auto& other : _friends) {
    // Parsed back so that a friend nests as an object, not as a quoted string; null entries are
    // skipped. The recursion follows friends of friends, so the lists must not form a loop.
    if (other) friends.push_back(nlohmann::ordered_json::parse(other->ToString()));
  }
  return nlohmann::ordered_json{
      {"UID", _uid},     {"Nickname", _nickname}, {"PhotoURL", _photoURL}, {"Gender", _gender},
      {"Email", _email}, {"Locale", _locale},     {"MinAge", _minAge},     {"Friends", std::move(friends)}}
      .dump();
}

void UserProfileMutable::copyFrom(const UserProfile* aProfile) {
  if (aProfile == nullptr || aProfile == this) return;
  // Read through the getters, because C++ does not let a derived class reach protected members
  // through a pointer to the base.
  _uid = aProfile->UID();
  _nickname = aProfile->Nickname();
  _photoURL = aProfile->PhotoURL();
  _gender = aProfile->Gender();
  _email = aProfile->Email();
  _locale = aProfile->Locale();
  _minAge = aProfile->MinAge();
}

void UserProfileMutable::addFriends(const std::vector<std::shared_ptr<UserProfileMutable>>* aFriendList) {
  if (aFriendList == nullptr) return;
  // Appends shared pointers, not copies of the profiles, and does not look for duplicates.
  _friends.insert(_friends.end(), aFriendList->begin(), aFriendList->end());
}

void UserProfileMutable::reset() {
  _uid.clear();
  _nickname.clear();
  _photoURL.clear();
  _gender.clear();
  _email.clear();
  _locale.clear();
  _minAge = 0;
}

}  // namespace Kestrune::ToolBox::Accounts
