/*
 * Builds a world of services with several devices in it and runs them to a common table. Add()
 * pairs each device with its controller at the same index, Seat() brings them in one after
 * another, and Run() moves them all on together. Coins() reads the backend directly, and
 * FirstDifference() explains where two recorded stories part.
 */
#include "gameplay/support/table_rig.h"

#include <gtest/gtest.h>

#include "server/backend/backend.h"
#include "server/backend/backend_context.h"
#include "wire/backend/player_keys.h"

namespace gameplay_testing {

TableRig::TableRig(std::uint64_t seed)
    : _seed(seed),
      _world(std::make_unique<testing_support::StandInWorld>(testing_support::StandInWorldOptions{seed})) {}

HeadlessTable& TableRig::Add(const TableOptions& options) {
  std::size_t index = _devices.size();
  // Each device gets its own seed: with rig seed 7 they are 70, 71 and so on.
  _devices.push_back(std::make_unique<testing_support::OnlineDevice>(*_world, _seed * 10 + index));
  // The table keeps a reference to its device, which stays valid as the vectors grow because they
  // hold pointers.
  _tables.push_back(std::make_unique<HeadlessTable>(*_devices.back(), options));
  return *_tables.back();
}

bool TableRig::Run(double seconds, const std::function<bool()>& done) {
  std::vector<std::pair<testing_support::OnlineDevice*, HeadlessTable*>> all;
  for (std::size_t i = 0; i < _tables.size(); ++i) all.emplace_back(_devices[i].get(), _tables[i].get());
  return RunTables(all, seconds, done);
}

// True when the rig has no tables.
bool TableRig::Every(const std::function<bool(HeadlessTable&)>& test) {
  return std::all_of(_tables.begin(), _tables.end(), [&](const auto& table) { return test(*table); });
}

// A failed ASSERT only leaves this method, so a test that must stop there has to check for a fatal
// failure itself.
void TableRig::Seat() {
  _tables[0]->Start();
  ASSERT_TRUE(Run(30, [&] { return _tables[0]->Initialized(); })) << "the first seat never got in";
  std::string room;
  {
    engine::Runtime::Scope scope(_devices[0]->runtime());
    // For a public table the name stays empty, and the others have to find the room by its
    // settings.
    if (_tables[0]->Engine()->IsPrivate()) room = _tables[0]->Engine()->CurrentRoom()->Name();
  }
  for (std::size_t i = 1; i < _tables.size(); ++i) {
    Run(1.0);
    _tables[i]->Start(room);
    ASSERT_TRUE(Run(30, [&] { return _tables[i]->Initialized(); })) << "device " << i << " never got in";
  }
}

// Gives -1 when the account has no coin balance, which keeps it apart from a balance of 0.
std::int64_t TableRig::Coins(const std::string& account) {
  std::int64_t coins = -1;
  _world->Backend().Serve([&](server::backend::BackendContext& context) {
    auto balances = context.wallet.Balances(account);
    auto found = balances.find(std::string(wire::backend::kCoins));
    coins = found == balances.end() ? -1 : found->second;
  });
  return coins;
}

std::string FirstDifference(const std::vector<std::string>& one, const std::vector<std::string>& two) {
  std::size_t at = 0;
  while (at < one.size() && at < two.size() && one[at] == two[at]) ++at;
  if (at == one.size() && at == two.size()) return {};
  std::string text = "at event " + std::to_string(at) + ":";
  // Shows up to six events before the split and four from it on: a split at 10 prints events 4 to
  // 13, one at 3 prints 0 to 6. A dash marks a story that has already ended.
  for (std::size_t i = at > 6 ? at - 6 : 0; i < at + 4; ++i) {
    text += " [" + (i < one.size() ? one[i] : std::string("-")) + " / " + (i < two.size() ? two[i] : std::string("-")) +
            "]";
  }
  return text;
}

}  // namespace gameplay_testing
