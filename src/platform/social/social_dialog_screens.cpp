/*
 * Puts the three social dialogs on screen from one shared template. Each request becomes a title,
 * a message and an optional text field for Show, which keeps the answer callback in pending_ until
 * a button, an outside cancel or a newer dialog settles it. Whoever settles it takes the callback
 * out of pending_ first, so it runs once. An answer without a value means cancelled; one with a
 * value, even an empty string, means confirmed.
 */
#include "platform/social/social_dialog_screens.h"

#include "engine/core/runtime.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "platform/device/outside_screens.h"

namespace platform::social {

namespace {

constexpr std::string_view kTemplate = "platform/dialog";

void SetText(engine::GameObject& root, std::string_view path, const std::string& text) {
  if (auto* object = root.Find(path)) {
    if (auto* label = object->GetComponent<engine::ui::Label>()) label->SetText(text);
  }
}

}  // namespace

SocialDialogScreens::~SocialDialogScreens() {
  // The handlers capture this object, so they go first. An answer still pending is dropped without
  // a call.
  bindings_.clear();
  if (auto* shown = shown_.Get()) runtime_.DestroyImmediate(*shown);
}

void SocialDialogScreens::Show(const std::string& title, const std::string& message, bool withField,
                               std::function<void(std::optional<std::string>)> answer) {
  // One dialog at a time: a new one cancels the one before.
  if (auto earlier = std::exchange(pending_, nullptr)) {
    Close();
    earlier(std::nullopt);
  }
  // Close leaves the subscriptions in place, as it may run inside one of them; they end here with
  // the next dialog, or in the destructor.
  bindings_.clear();
  std::string error;
  engine::GameObject* root = runtime_.Local<engine::SceneLibrary>().Instantiate(kTemplate, nullptr, {}, &error);
  // Without the template the dialog counts as cancelled, and the answer comes before Show returns.
  if (root == nullptr) return answer(std::nullopt);
  // Keeps the dialog and its pending answer through a scene change.
  runtime_.DontDestroyOnLoad(*root);
  shown_ = root;
  pending_ = std::move(answer);
  SetText(*root, "Card/Title", title);
  SetText(*root, "Card/Message", message);
  engine::GameObject* field = root->Find("Card/Field");
  auto* input = field != nullptr ? field->GetComponent<engine::ui::TextField>() : nullptr;
  if (input != nullptr) {
    // The field shows its input through the label of its "Text" child, which is connected here.
    if (auto* text = field->Find("Text")) input->SetTextComponent(text->GetComponent<engine::ui::Label>());
  }
  if (field != nullptr) field->SetActive(withField);
  runtime_.Local<OutsideScreens>().Opened(*root, [this] { Cancel(); });
  auto buttons = root->Find("Card/Buttons")->GetComponentsInChildren<engine::ui::Button>();
  if (buttons.size() != 2) return Close();
  // The order in the template decides: the first button cancels, the second confirms.
  bindings_.push_back(buttons[0]->OnClick().Subscribe([this] { Cancel(); }));
  bindings_.push_back(buttons[1]->OnClick().Subscribe([this, input, withField] {
    // Read before Close, since the field belongs to the object that Close destroys.
    std::string text = withField && input != nullptr ? input->Text() : std::string();
    // The click is ignored: the dialog stays open and the answer stays pending.
    if (withField && text.empty()) return;  // a sign-in needs a name
    auto done = std::exchange(pending_, nullptr);
    // Closed before the answer is given, because the answer may open the next dialog, which a
    // later Close would take down.
    Close();
    if (done) done(std::move(text));
  }));
}

// A second call finds pending_ empty and answers nothing more.
void SocialDialogScreens::Cancel() {
  auto done = std::exchange(pending_, nullptr);
  Close();
  if (done) done(std::nullopt);
}

void SocialDialogScreens::Close() {
  // The buttons' handlers are running: the subscriptions end once the object is gone.
  if (auto* shown = shown_.Get()) runtime_.Destroy(*shown);
  // Reset at once, so Shown() gives null even if the object itself is removed later.
  shown_ = nullptr;
}

void SocialDialogScreens::AskName(std::function<void(std::optional<std::string>)> answer) {
  Show("Sign in", "Your first name, as your friends will see it.", true, std::move(answer));
}

// The user confirms or declines the whole list: candidates Ann and Bo show as "To: Ann, Bo", and
// confirming returns both ids.
void SocialDialogScreens::ChooseRecipients(const AppRequestOptions& request, std::vector<Candidate> candidates,
                                           std::function<void(std::optional<std::vector<std::string>>)> answer) {
  std::string names;
  std::vector<std::string> ids;
  for (const auto& candidate : candidates) {
    names += (names.empty() ? "" : ", ") + candidate.name;
    ids.push_back(candidate.id);
  }
  const std::string message =
      request.message + "\n\n" + (ids.empty() ? std::string("Nobody to invite yet.") : "To: " + names);
  Show(request.title.empty() ? "Invite" : request.title, message, false,
       [ids, answer = std::move(answer)](std::optional<std::string> confirmed) {
         // With nobody to invite, confirming counts as a cancel, so the receiver never gets an
         // empty list.
         if (!confirmed || ids.empty()) return answer(std::nullopt);
         answer(ids);
       });
}

void SocialDialogScreens::ConfirmShare(const FeedShareOptions& share, std::function<void(bool)> answer) {
  // There is no field, so a confirmation arrives as an empty string, and only the presence of a
  // value is tested.
  Show("Share", share.linkName.empty() ? share.link : share.linkName + "\n" + share.link, false,
       [answer = std::move(answer)](std::optional<std::string> confirmed) { answer(confirmed.has_value()); });
}

}  // namespace platform::social
