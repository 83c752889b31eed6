#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/support/headless_table.h"
#include "support/stand_in/stand_in_world.h"

namespace gameplay_testing {

// Devices with their match controllers, meeting at the stand-in services of this process.
class TableRig {
 public:
  explicit TableRig(std::uint64_t seed);

  HeadlessTable& Add(const TableOptions& options);
  HeadlessTable& Table(std::size_t index) { return *_tables[index]; }
  testing_support::OnlineDevice& Device(std::size_t index) { return *_devices[index]; }
  std::size_t Size() const { return _tables.size(); }
  testing_support::StandInWorld& World() { return *_world; }

  // Runs every device; false when `done` did not come to hold in time.
  bool Run(
      double seconds, const std::function<bool()>& done = [] { return false; });
  bool Every(const std::function<bool(HeadlessTable&)>& test);
  // The first device opens the table; each other comes a second later (so that its dice differ) and
  // joins it, by its name when the table is private.
  void Seat();
  // The player's coins at the backend.
  std::int64_t Coins(const std::string& account);

 private:
  std::uint64_t _seed;
  std::unique_ptr<testing_support::StandInWorld> _world;
  std::vector<std::unique_ptr<testing_support::OnlineDevice>> _devices;
  std::vector<std::unique_ptr<HeadlessTable>> _tables;
};

// Where two devices' stories part, with what came just before; empty when they agree.
std::string FirstDifference(const std::vector<std::string>& one, const std::vector<std::string>& two);

}  // namespace gameplay_testing
