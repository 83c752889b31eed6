#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace sim {

// The invariants that a seed broke, each named once, with what was seen the first time.
class Findings {
 public:
  void Add(const std::string& invariant, const std::string& detail) {
    if (named_.insert(invariant).second) list_.push_back(invariant + ": " + detail);
  }
  bool Empty() const { return list_.empty(); }
  const std::vector<std::string>& List() const { return list_; }

 private:
  std::set<std::string> named_;
  std::vector<std::string> list_;
};

}  // namespace sim
