#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server::store {
class Database;
}

namespace server::social {

struct SocialUser {
  std::string id;
  std::string firstName;
};

// The social network's members, kept beside the backend's accounts in the same database but in
// tables of its own. A member is known by the digest of the secret that their device keeps.
class SocialUsers {
 public:
  // Makes the tables when they are missing.
  explicit SocialUsers(store::Database& database);

  std::optional<SocialUser> BySecret(std::string_view secretHash);
  std::optional<SocialUser> ById(std::string_view id);
  // The member's new id; an existing member of that secret keeps theirs and takes the new name.
  SocialUser Join(std::string_view secretHash, std::string_view newId, std::string_view firstName, std::int64_t now);
  // Everybody but the member, oldest first.
  std::vector<SocialUser> Others(std::string_view id, std::int64_t offset, std::int64_t limit);
  std::int64_t CountOthers(std::string_view id);
  void Activated(std::string_view id, std::int64_t now);
  std::int64_t AddRequest(std::string_view sender, const std::vector<std::string>& recipients, std::string_view body,
                          std::int64_t now);
  std::int64_t AddPost(std::string_view author, std::string_view body, std::int64_t now);

 private:
  store::Database& database_;
};

}  // namespace server::social
