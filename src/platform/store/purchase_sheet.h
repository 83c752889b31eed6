#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "platform/store/product.h"

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine

namespace platform::store {

// The store's sheet for one purchase: the product, its price, the notice that no money is taken,
// and the two buttons. Closing it in any way decides once; without its buttons (no art to build it
// from) it cannot be confirmed and counts as unavailable.
class PurchaseSheet {
 public:
  static constexpr std::string_view kTemplate = "platform/purchase-sheet";

  PurchaseSheet(engine::Runtime& runtime, const Product& product, std::function<void(bool confirmed)> decided);
  ~PurchaseSheet();
  PurchaseSheet(const PurchaseSheet&) = delete;
  PurchaseSheet& operator=(const PurchaseSheet&) = delete;

  // Built and not yet decided.
  bool Open() const { return decided_ && root_; }
  engine::GameObject* Root() const { return root_.Get(); }
  // What the buttons do.
  void Confirm() { Decide(true); }
  void Cancel() { Decide(false); }

 private:
  void Decide(bool confirmed);
  void Bind(const char* path, bool confirms);

  engine::Runtime& runtime_;
  engine::Handle<engine::GameObject> root_;
  std::function<void(bool)> decided_;
  engine::Subscription buy_;
  engine::Subscription cancel_;
};

}  // namespace platform::store
