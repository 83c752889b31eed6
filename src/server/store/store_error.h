#pragma once

#include <stdexcept>

namespace server::store {

// The store cannot go on: the file is unreadable, full or of a newer schema. Callers answer with an
// internal error and never show its text to a client.
class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace server::store
