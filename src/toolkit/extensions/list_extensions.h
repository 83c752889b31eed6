/*
 * Visits, reorders, searches, filters and maps the elements of a std::vector, some calls working
 * in place and others returning a new vector or a single answer. Nothing is kept between calls,
 * though shuffling advances the runtime's random source. The array filter forwards to the list
 * one, so a change there reaches both.
 */
#pragma once

#include <functional>
#include <random>
#include <utility>
#include <vector>

#include "engine/core/runtime.h"

namespace CorbelEngine::Extensions {

struct ListExtensions {
  template <class T, class Action, class Callback = std::function<void()>>
  static void For(std::vector<T>& list, Action action, Callback callback = {}) {
    // The action may change elements but must not add or remove any, which would invalidate the
    // loop's iterators.
    for (T& element : list) action(element);
    if (callback) callback();
  }

  // Every order equally likely, drawn from the device's shared random source.
  template <class T>
  static std::vector<T>& Shuffle(std::vector<T>& list) {
    auto& random = engine::Runtime::Current().Random();
    for (std::size_t i = 0; i < list.size(); ++i) {
      // Position i takes one of the elements not yet placed, its own included: with four elements,
      // i = 1 draws j from 1 to 3. An empty list never gets here, so size() - 1 cannot wrap.
      const std::size_t j = std::uniform_int_distribution<std::size_t>(i, list.size() - 1)(random);
      std::swap(list[i], list[j]);
    }
    return list;
  }

  template <class T, class Predicate>
  static bool TrueForAny(const std::vector<T>& list, Predicate predicate) {
    for (const T& element : list) {
      if (predicate(element)) return true;
    }
    return false;
  }

  template <class T, class Predicate>
  static std::vector<T> Where(const std::vector<T>& list, Predicate predicate) {
    std::vector<T> kept;
    for (const T& element : list) {
      if (predicate(element)) kept.push_back(element);
    }
    return kept;
  }
};

struct ArrayExtensions {
  // The element type's empty value when nothing matches.
  template <class T, class Predicate>
  static T First(const std::vector<T>& array, Predicate predicate) {
    for (const T& element : array) {
      if (predicate(element)) return element;
    }
    // T must be default constructible, and a caller cannot tell this result from a match that
    // equals T{}.
    return T{};
  }

  template <class T, class Selector>
  static auto Select(const std::vector<T>& array, Selector selector) {
    std::vector<std::invoke_result_t<Selector, const T&>> selected;
    selected.reserve(array.size());
    for (const T& element : array) selected.push_back(selector(element));
    return selected;
  }

  template <class T, class Predicate>
  static std::vector<T> Where(const std::vector<T>& array, Predicate predicate) {
    return ListExtensions::Where(array, std::move(predicate));
  }
};

}  // namespace CorbelEngine::Extensions
