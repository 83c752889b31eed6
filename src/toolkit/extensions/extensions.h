/*
 * Provides a lazy filter that keeps the first element of each key, plus a few small helpers.
 * DistinctBy wraps a source without copying it; begin() makes an iterator with a fresh set of seen
 * keys, and each increment moves on past elements whose key is already in it.
 */
#pragma once

#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <type_traits>
#include <unordered_set>
#include <utility>

namespace CorbelEngine::Extensions {

// A lazy walk over a sequence that keeps the first element of each key. Every walk starts afresh,
// with no key seen.
template <class Range, class KeySelector>
class DistinctByRange {
  using Source = decltype(std::begin(std::declval<const Range&>()));
  using Key = std::remove_cvref_t<std::invoke_result_t<KeySelector, decltype(*std::declval<Source>())>>;

 public:
  // A single-pass iterator: copies share one set of seen keys, so advancing one copy affects what
  // the others skip. It also points back to its DistinctByRange, which must outlive it.
  class iterator {
   public:
    using value_type = std::remove_cvref_t<decltype(*std::declval<Source>())>;
    using difference_type = std::ptrdiff_t;
    using reference = decltype(*std::declval<Source>());

    iterator() = default;
    iterator(const DistinctByRange* owner, Source at)
        : owner_(owner), at_(at), seen_(std::make_shared<std::unordered_set<Key>>()) {
      SkipSeen();
    }
    reference operator*() const { return *at_; }
    iterator& operator++() {
      ++at_;
      SkipSeen();
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(const iterator& other) const { return at_ == other.at_; }

   private:
    // The end test comes first, so the key function never sees the end position. insert reports
    // false for a key already present: keys a, b, a, c yield a, b, c.
    void SkipSeen() {
      while (at_ != std::end(*owner_->source_) && !seen_->insert(owner_->key_(*at_)).second) ++at_;
    }
    const DistinctByRange* owner_ = nullptr;
    Source at_{};
    std::shared_ptr<std::unordered_set<Key>> seen_;
  };

  // Keeps only the source's address, so a temporary source would be gone before the walk.
  DistinctByRange(const Range& source, KeySelector key) : source_(&source), key_(std::move(key)) {}
  iterator begin() const { return iterator(this, std::begin(*source_)); }
  iterator end() const { return iterator(this, std::end(*source_)); }

 private:
  const Range* source_;
  KeySelector key_;
};

struct Extensions {
  static const std::set<char>& Alphabet() {
    static const std::set<char> letters = [] {
      std::set<char> made;
      for (char letter = 'a'; letter <= 'z'; ++letter) made.insert(letter);
      return made;
    }();
    return letters;
  }

  static bool ToBool(int value) { return value != 0; }

  // The predicate is moved into the returned function, which takes its arguments by const
  // reference, so the predicate must accept them that way.
  template <class Predicate>
  static auto Not(Predicate predicate) {
    return [predicate = std::move(predicate)](const auto&... arguments) { return !predicate(arguments...); };
  }

  // The source must outlive the walks.
  template <class Range, class KeySelector>
  static DistinctByRange<Range, KeySelector> DistinctBy(const Range& source, KeySelector keySelector) {
    return {source, std::move(keySelector)};
  }
};

}  // namespace CorbelEngine::Extensions
