#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Runtime;
}

namespace platform::social {

inline constexpr std::string_view kHost = "social.tumbleyard.test";

struct AccessToken {
  std::string userId;
  std::string tokenString;
};

struct LoginResult {
  bool cancelled = false;
  std::string error;
  std::string rawResult;
};

struct GraphResult {
  std::string error;
  std::string rawResult;
  std::shared_ptr<const nlohmann::json> resultDictionary;  // the answer's object; none on error
};

struct AppRequestResult {
  bool cancelled = false;
  std::string error;
  std::vector<std::string> to;
};

struct FeedShareResult {
  bool cancelled = false;
  std::string error;
};

struct AppRequestOptions {
  std::string message;
  std::vector<std::string> to;
  std::vector<std::string> filters;
  std::vector<std::string> excludeIds;
  std::optional<int> maxRecipients;
  std::string data;
  std::string title;
};

struct FeedShareOptions {
  std::string toId;
  std::string link;
  std::string linkName;
  std::string linkCaption;
  std::string linkDescription;
  std::string picture;
  std::string mediaSource;
};

// The questions the social network's own dialogs put to the user. A screen of the platform answers
// them; a device without one cancels every dialog.
class SocialDialogs {
 public:
  virtual ~SocialDialogs() = default;
  // The first name to sign in with, or nothing when the user cancels.
  virtual void AskName(std::function<void(std::optional<std::string>)> answer) = 0;
  // The chosen recipients among the candidates, or nothing when the user cancels.
  struct Candidate {
    std::string id;
    std::string name;
  };
  virtual void ChooseRecipients(const AppRequestOptions& request, std::vector<Candidate> candidates,
                                std::function<void(std::optional<std::vector<std::string>>)> answer) = 0;
  // Whether to post the share.
  virtual void ConfirmShare(const FeedShareOptions& share, std::function<void(bool)> answer) = 0;
};

// The social network as this device has it. The identity is a random secret kept in the data folder;
// signing in names it to the network's directory with the first name the user gives. Every answer
// arrives on the main thread, from the device's HTTP polling.
class SocialClient {
 public:
  using InitCallback = std::function<void()>;
  using LoginCallback = std::function<void(const LoginResult&)>;
  using GraphCallback = std::function<void(const GraphResult&)>;
  using AppRequestCallback = std::function<void(const AppRequestResult&)>;
  using FeedShareCallback = std::function<void(const FeedShareResult&)>;

  explicit SocialClient(engine::Runtime& runtime);
  ~SocialClient();
  SocialClient(const SocialClient&) = delete;
  SocialClient& operator=(const SocialClient&) = delete;

  void SetGraphVersion(std::string version);
  const std::string& GraphVersion() const;
  void SetDialogs(std::shared_ptr<SocialDialogs> dialogs);

  void Init(InitCallback onInitComplete);
  bool IsInitialized() const;
  bool IsLoggedIn() const;
  // Empty while signed out.
  AccessToken CurrentAccessToken() const;

  void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginCallback callback);
  void API(std::string query, GraphCallback callback);
  void ActivateApp();
  void AppRequest(AppRequestOptions options, AppRequestCallback callback);
  void FeedShare(FeedShareOptions options, FeedShareCallback callback);

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace platform::social
