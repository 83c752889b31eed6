#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "platform/social/social_client.h"

namespace platform::social {

// The social network's dialogs as small screens over the game, one at a time: the sign-in asks for
// the first name, an invitation offers every friend listed, a share asks to post.
class SocialDialogScreens final : public SocialDialogs {
 public:
  explicit SocialDialogScreens(engine::Runtime& runtime) : runtime_(runtime) {}
  ~SocialDialogScreens() override;

  void AskName(std::function<void(std::optional<std::string>)> answer) override;
  void ChooseRecipients(const AppRequestOptions& request, std::vector<Candidate> candidates,
                        std::function<void(std::optional<std::vector<std::string>>)> answer) override;
  void ConfirmShare(const FeedShareOptions& share, std::function<void(bool)> answer) override;

  // The dialog on screen, if any.
  engine::GameObject* Shown() const { return shown_.Get(); }

 private:
  // Shows the dialog; the answer gets the field's text (with a field) or nothing when cancelled.
  void Show(const std::string& title, const std::string& message, bool withField,
            std::function<void(std::optional<std::string>)> answer);
  // As the first button does: closes the dialog, which answers nothing.
  void Cancel();
  void Close();

  engine::Runtime& runtime_;
  engine::Handle<engine::GameObject> shown_;
  std::vector<engine::Subscription> bindings_;
  std::function<void(std::optional<std::string>)> pending_;
};

}  // namespace platform::social
