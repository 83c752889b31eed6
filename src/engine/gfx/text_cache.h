#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/gfx/text_layout.h"
#include "engine/gfx/text_style.h"

namespace engine::gfx {

// Rendered labels kept by request, least recently used first out once their pixels pass the budget.
// An unchanged request returns the very same bitmap, so it is neither rendered nor uploaded again
// (an outlined emoji takes tens of milliseconds). A kept bitmap also keeps its texture on the
// display, so the budget counts twice in memory: enough for the labels of a few screens.
class TextCache {
 public:
  explicit TextCache(std::size_t byteBudget = std::size_t{8} << 20);

  RenderedText Get(std::string_view text, const TextStyle& style, const TextBox& box = {});

  std::size_t Bytes() const { return bytes_; }
  std::size_t Count() const { return entries_.size(); }
  void Clear();

 private:
  struct Key {
    std::string text;
    TextStyle style;
    TextBox box;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };
  struct Entry {
    Key key;
    RenderedText rendered;
  };
  using Entries = std::list<Entry>;

  static std::size_t CostOf(const RenderedText& rendered);
  void Evict();

  std::size_t byteBudget_;
  std::size_t bytes_ = 0;
  Entries entries_;  // most recently used first
  std::unordered_map<Key, Entries::iterator, KeyHash> index_;
};

}  // namespace engine::gfx
