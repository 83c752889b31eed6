#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "server/economy/economy.h"
#include "server/rooms/webhooks.h"

namespace server::hosting {

// The forwarded stream into the economy, on a worker of its own: the rooms' thread only copies each
// item into the queue, so a slow write to the database never holds up a room. The worker keeps the
// rooms' order. Stopping finishes what is queued, so a match that has just ended is booked.
// The queue holds at most `capacity` items. When it is full the rooms' thread waits for the worker:
// dropping an item would lose a stake or a reward, and a queue that grows without end only delays
// the same stall until memory runs out. Both the stall and an item refused after the stop are logged.
class WebhookQueue : public rooms::Webhooks {
 public:
  static constexpr std::size_t kCapacity = 4096;

  // `run` tells this run's rooms from those of every other run of the server.
  WebhookQueue(economy::Economy& economy, std::string run, std::size_t capacity = kCapacity);
  ~WebhookQueue() override;
  WebhookQueue(const WebhookQueue&) = delete;
  WebhookQueue& operator=(const WebhookQueue&) = delete;

  void EventForwarded(const rooms::ForwardedEvent& event) override;
  void PropertyForwarded(const rooms::ForwardedProperty& property) override;
  void RoomClosed(const rooms::ClosedRoom& room) override;
  // Returns once everything queued before the call has been applied.
  void Drain();
  void Stop();

 private:
  void Push(std::function<void()> work);
  void Work();
  economy::RoomFacts FactsOf(const rooms::ForwardOrigin& origin) const;
  std::string MatchOf(const std::string& appId, const std::string& appVersion, const std::string& region,
                      std::uint64_t roomSerial) const;

  economy::Economy& economy_;
  std::string run_;
  std::size_t capacity_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::function<void()>> queue_;
  bool busy_ = false;
  bool reportedFull_ = false;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace server::hosting
