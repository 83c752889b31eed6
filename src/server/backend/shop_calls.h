#pragma once

#include "server/backend/backend_call.h"
#include "server/backend/backend_context.h"

namespace server::backend {

// Inventory with balances, the catalogue, and the grant of what the store sold.
class ShopCalls {
 public:
  explicit ShopCalls(BackendContext& context) : context_(context) {}

  BackendReply Inventory(const Caller& caller, std::string_view body);
  BackendReply Catalog(const Caller& caller, std::string_view body);
  BackendReply Purchase(const Caller& caller, std::string_view body);

 private:
  BackendContext& context_;
};

}  // namespace server::backend
