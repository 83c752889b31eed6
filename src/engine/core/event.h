#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
struct SlotBase {
  bool connected = true;
  virtual ~SlotBase() = default;
};
}  // namespace detail

// Ends a subscription when it goes out of scope, so a handler never outlives its owner.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::weak_ptr<detail::SlotBase> slot) : slot_(std::move(slot)) {}
  Subscription(Subscription&&) noexcept = default;
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Disconnect();
      slot_ = std::move(other.slot_);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Disconnect(); }

  void Disconnect() {
    if (auto slot = slot_.lock()) slot->connected = false;
    slot_.reset();
  }
  bool Connected() const {
    auto slot = slot_.lock();
    return slot && slot->connected;
  }

 private:
  std::weak_ptr<detail::SlotBase> slot_;
};

// A multicast event. Handlers may subscribe, unsubscribe and destroy the event's owner while it is
// being raised: each raise walks a snapshot, and a handler removed meanwhile is not called.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  [[nodiscard]] Subscription Subscribe(Handler handler) {
    auto slot = std::make_shared<Slot>(std::move(handler));
    Compact();
    slots_.push_back(slot);
    return Subscription(slot);
  }

  void Raise(Args... args) const {
    auto snapshot = slots_;
    for (const auto& slot : snapshot) {
      if (slot->connected) slot->handler(args...);
    }
  }

  bool Empty() const {
    for (const auto& slot : slots_) {
      if (slot->connected) return false;
    }
    return true;
  }
  void Clear() {
    for (auto& slot : slots_) slot->connected = false;
    slots_.clear();
  }

 private:
  struct Slot : detail::SlotBase {
    explicit Slot(Handler h) : handler(std::move(h)) {}
    Handler handler;
  };
  void Compact() {
    std::erase_if(slots_, [](const auto& slot) { return !slot->connected; });
  }
  std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace engine
