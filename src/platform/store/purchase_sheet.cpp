#include "platform/store/purchase_sheet.h"

#include "engine/core/runtime.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "platform/device/outside_screens.h"

namespace platform::store {
namespace {

void SetLabel(engine::GameObject& root, const char* path, std::string text) {
  if (engine::GameObject* object = root.Find(path)) {
    if (auto* label = object->GetComponent<engine::ui::Label>()) label->SetText(std::move(text));
  }
}

}  // namespace

PurchaseSheet::PurchaseSheet(engine::Runtime& runtime, const Product& product,
                             std::function<void(bool confirmed)> decided)
    : runtime_(runtime), decided_(std::move(decided)) {
  engine::GameObject* root = runtime.Local<engine::SceneLibrary>().Instantiate(kTemplate);
  if (root == nullptr) return;
  root_ = root;
  // The texts are set after building, so that no product text is ever read as scene markup.
  const std::string& title = product.metadata.localizedTitle;
  SetLabel(*root, "Card/Product", title.empty() ? product.definition.id : title);
  SetLabel(*root, "Card/Price", product.metadata.localizedPriceString);
  Bind("Card/Buttons/Buy", true);
  Bind("Card/Buttons/Cancel", false);
  runtime.Local<OutsideScreens>().Opened(*root, [this] { Cancel(); });
}

PurchaseSheet::~PurchaseSheet() {
  if (engine::GameObject* root = root_.Get()) runtime_.Destroy(*root);
}

void PurchaseSheet::Bind(const char* path, bool confirms) {
  engine::GameObject* object = root_->Find(path);
  auto* button = object != nullptr ? object->GetComponent<engine::ui::Button>() : nullptr;
  if (button == nullptr) return;
  (confirms ? buy_ : cancel_) = button->OnClick().Subscribe([this, confirms] { Decide(confirms); });
}

void PurchaseSheet::Decide(bool confirmed) {
  if (!decided_) return;
  auto decided = std::exchange(decided_, nullptr);
  if (engine::GameObject* root = root_.Get()) runtime_.Destroy(*root);
  buy_ = {};
  cancel_ = {};
  decided(confirmed);
}

}  // namespace platform::store
