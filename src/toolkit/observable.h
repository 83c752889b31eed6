#pragma once

#include <any>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/type_builder.h"

namespace CorbelEngine::DesignPatterns {

class Observer {
 public:
  virtual ~Observer() = default;
  virtual void OnChanged(const std::any& value) = 0;
};

class IObservable {
 public:
  virtual ~IObservable() = default;
};

// A component that tells its observers, in the order they were added, about a change.
class Observable : public engine::Component, public IObservable {
 public:
  static constexpr std::string_view kTypeName = "Observable";
  static void Describe(engine::TypeBuilder<Observable>& /*t*/) {}

  virtual void AddObserver(Observer* obs) { observers.push_back(obs); }
  // An observer may add or remove observers while it is told; the list is read afresh at each step.
  virtual void NotifyObservers(const std::any& obj);
  virtual void NotifyObservers() { NotifyObservers(std::any(static_cast<Observable*>(this))); }
  virtual void RemoveAllObservers() { observers.clear(); }
  virtual void RemoveObserver(Observer* obs);
  virtual bool HasObserver(Observer* obs) const;

  std::vector<Observer*> observers;
};

}  // namespace CorbelEngine::DesignPatterns
