/*
 * Turns each forwarded item into a closure with its own copies of the data and runs the closures
 * one by one on a single worker thread. One mutex guards the queue and its flags, and one
 * condition variable serves the pusher waiting for space, the idle worker, and Drain. The economy
 * is called with the mutex released, so the rooms can go on queueing during a slow write. After a
 * stop the worker empties the queue before it ends.
 */
#include "server/hosting/webhook_queue.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>

namespace server::hosting {

namespace {

constexpr const char* kBet = "ba";

}  // namespace

// The worker starts inside this list and uses the other members at once, so `worker_` must remain
// the last one declared. A capacity of 0 is raised to 1, as Push would otherwise wait until the
// stop.
WebhookQueue::WebhookQueue(economy::Economy& economy, std::string run, std::size_t capacity)
    : economy_(economy),
      run_(std::move(run)),
      capacity_(std::max<std::size_t>(capacity, 1)),
      worker_([this] { Work(); }) {}

WebhookQueue::~WebhookQueue() { Stop(); }

void WebhookQueue::EventForwarded(const rooms::ForwardedEvent& event) {
  // Captures copies, since the closure runs later on the worker, when the event behind the
  // reference may be gone.
  Push([this, facts = FactsOf(event.origin), sender = economy::Sender{event.origin.actor, event.origin.userId},
        code = event.code, data = event.data] { economy_.Event(facts, sender, code, data); });
}

void WebhookQueue::PropertyForwarded(const rooms::ForwardedProperty& property) {
  Push([this, facts = FactsOf(property.origin), sender = economy::Sender{property.origin.actor, property.origin.userId},
        target = property.target, key = property.key,
        value = property.value] { economy_.Property(facts, sender, target, key, value); });
}

void WebhookQueue::RoomClosed(const rooms::ClosedRoom& room) {
  Push([this, match = MatchOf(room.appId, room.appVersion, room.region, room.roomSerial)] { economy_.Forget(match); });
}

void WebhookQueue::Drain() {
  std::unique_lock lock(mutex_);
  // An empty queue is not enough: the last item leaves it before it is applied, and `busy_` covers
  // that gap.
  changed_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void WebhookQueue::Stop() {
  {
    std::lock_guard lock(mutex_);
    // Set under the mutex, so that a waiter cannot miss the change between testing its condition
    // and going to sleep.
    stopping_ = true;
  }
  changed_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void WebhookQueue::Push(std::function<void()> work) {
  {
    std::unique_lock lock(mutex_);
    if (!stopping_ && queue_.size() >= capacity_ && !reportedFull_) {
      // Once a stall, so that a long one does not flood the log.
      reportedFull_ = true;
      std::fprintf(stderr, "tumbleyard-server: the forwarded stream is %zu items behind; the rooms wait for it\n",
                   queue_.size());
    }
    changed_.wait(lock, [this] { return stopping_ || queue_.size() < capacity_; });
    // Tested even when there is space, because a worker that has ended would never run the item.
    if (stopping_) {
      std::fputs("tumbleyard-server: a forwarded item came after the stop and was not booked\n", stderr);
      return;
    }
    queue_.push_back(std::move(work));
  }
  changed_.notify_all();
}

void WebhookQueue::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    // The wait ends with an empty queue only after a stop, so this exit leaves nothing behind.
    if (queue_.empty()) break;
    auto work = std::move(queue_.front());
    queue_.pop_front();
    // A stall counts as over only when the queue has run empty, so one that hovers around its
    // capacity is logged once.
    if (queue_.empty()) reportedFull_ = false;
    // Set under the same lock as the removal, so Drain never finds the queue empty and the worker
    // idle with an item still unapplied.
    busy_ = true;
    changed_.notify_all();  // a room waiting for space goes on while this item is booked
    lock.unlock();
    try {
      work();
    } catch (const std::exception& error) {
      // One item the database refused must not end the booking of every later one.
      std::fprintf(stderr, "tumbleyard-server: a forwarded item was not booked: %s\n", error.what());
    }
    lock.lock();
    busy_ = false;
    changed_.notify_all();
  }
}

economy::RoomFacts WebhookQueue::FactsOf(const rooms::ForwardOrigin& origin) const {
  economy::RoomFacts facts;
  facts.match = MatchOf(origin.appId, origin.appVersion, origin.region, origin.roomSerial);
  facts.master = origin.master;
  facts.members = origin.members;
  const auto bet = origin.roomProperties.find(kBet);
  // A missing bet, or one that is not held as a 32-bit integer, leaves the default in `facts`.
  if (bet != origin.roomProperties.end() && bet->second.As<std::int32_t>() != nullptr) {
    facts.bet = *bet->second.As<std::int32_t>();
  }
  return facts;
}

// Events, properties and closings all take the match name from here, so Forget gets the same
// string as the bookings. Run "ab", app "x", version "1", region "eu" and serial 7 give
// "ab/x/1/eu/7".
std::string WebhookQueue::MatchOf(const std::string& appId, const std::string& appVersion, const std::string& region,
                                  std::uint64_t roomSerial) const {
  return fmt::format("{}/{}/{}/{}/{}", run_, appId, appVersion, region, roomSerial);
}

}  // namespace server::hosting
