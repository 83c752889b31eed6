/*
 * Walks and edits a list of observer pointers that it does not own, matched by address. An
 * observer must be removed before it is destroyed, because notification calls through the stored
 * pointer.
 */
#include "toolkit/observable.h"

#include <algorithm>

namespace CorbelEngine::DesignPatterns {

void Observable::NotifyObservers(const std::any& obj) {
  for (std::size_t i = 0; i < observers.size(); ++i) {
    observers[i]->OnChanged(obj);
  }
}

// Takes out the first match only, so an observer added twice stays once.
void Observable::RemoveObserver(Observer* obs) {
  const auto found = std::find(observers.begin(), observers.end(), obs);
  if (found != observers.end()) {
    observers.erase(found);
  }
}

bool Observable::HasObserver(Observer* obs) const {
  return std::find(observers.begin(), observers.end(), obs) != observers.end();
}

}  // namespace CorbelEngine::DesignPatterns
