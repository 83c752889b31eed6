/*
 * Splits a social profile into a read-only base and a derived class with the setters, so code
 * given a UserProfile can look but has no setter to call. Both work on the same protected fields,
 * and friends are themselves profiles held by shared pointer.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Kestrune::ToolBox::Accounts {

class UserProfileMutable;

// One profile of the social network.
class UserProfile {
 public:
  virtual ~UserProfile() = default;

  const std::string& UID() const { return _uid; }
  const std::string& Nickname() const { return _nickname; }
  const std::string& PhotoURL() const { return _photoURL; }
  const std::string& Gender() const { return _gender; }
  const std::string& Email() const { return _email; }
  const std::string& Locale() const { return _locale; }
  std::int32_t MinAge() const { return _minAge; }
  // Refers to the live list, so iterators into it must not be kept across addFriends or
  // clearFriends.
  const std::vector<std::shared_ptr<UserProfile>>& Friends() const { return _friends; }

  // The profile as JSON, for the debug log.
  std::string ToString() const;

 protected:
  std::string _uid;
  std::string _nickname;
  std::string _photoURL;
  std::string _gender;
  std::string _email;
  std::string _locale;
  // 0 also stands for an age that was not given.
  std::int32_t _minAge = 0;
  // Held as the base type, so a friend reached through this list offers no setters.
  std::vector<std::shared_ptr<UserProfile>> _friends;
};

class UserProfileMutable : public UserProfile {
 public:
  void setUID(std::string value) { _uid = std::move(value); }
  void setPhotoURL(std::string value) { _photoURL = std::move(value); }
  void setNickname(std::string value) { _nickname = std::move(value); }
  void setGender(std::string value) { _gender = std::move(value); }
  void setEmail(std::string value) { _email = std::move(value); }
  void setLocale(std::string value) { _locale = std::move(value); }
  void setMinAge(std::int32_t value) { _minAge = value; }

  // Everything but the friends; nothing for null.
  void copyFrom(const UserProfile* aProfile);
  void addFriends(const std::vector<std::shared_ptr<UserProfileMutable>>* aFriendList);
  // Releases this profile's hold on its friends; one that is shared elsewhere lives on.
  void clearFriends() { _friends.clear(); }
  // Empties the texts and the age; the friends stay.
  void reset();
};

}  // namespace Kestrune::ToolBox::Accounts
