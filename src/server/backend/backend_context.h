#pragma once

#include <cstdint>
#include <string>

#include "server/backend/backend_settings.h"
#include "server/backend/catalogue.h"
#include "server/store/account_store.h"
#include "server/store/credential_store.h"
#include "server/store/database.h"
#include "server/store/friend_store.h"
#include "server/store/inventory_store.h"
#include "server/store/player_data_store.h"
#include "server/store/wallet_store.h"

namespace server::backend {

// What every call works with; one caller at a time.
struct BackendContext {
  BackendContext(store::Database& db, Catalogue shop, BackendSettings backendSettings)
      : database(db),
        accounts(db),
        credentials(db),
        data(db),
        wallet(db),
        inventory(db),
        friends(db),
        catalogue(std::move(shop)),
        settings(std::move(backendSettings)) {}

  std::int64_t Now() const { return settings.nowMilliseconds(); }
  // Account and instance ids: 16 upper-case hexadecimal digits.
  std::string NewId() const;
  // Tickets and tokens: 32 random bytes in hexadecimal.
  std::string NewSecret() const;

  store::Database& database;
  store::AccountStore accounts;
  store::CredentialStore credentials;
  store::PlayerDataStore data;
  store::WalletStore wallet;
  store::InventoryStore inventory;
  store::FriendStore friends;
  Catalogue catalogue;
  BackendSettings settings;
};

// The signed-in account a call is made for.
struct Caller {
  std::string accountId;
  store::AccountKind kind = store::AccountKind::Player;
};

}  // namespace server::backend
