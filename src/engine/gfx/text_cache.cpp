#include "engine/gfx/text_cache.h"

#include <functional>

namespace engine::gfx {

namespace {

void Mix(std::size_t& seed, std::size_t value) { seed ^= value + 0x9e3779b97f4a7c15u + (seed << 6) + (seed >> 2); }

}  // namespace

// Equality compares every field; the hash only needs the ones that usually differ.
std::size_t TextCache::KeyHash::operator()(const Key& key) const {
  std::size_t seed = std::hash<std::string>{}(key.text);
  Mix(seed, std::hash<float>{}(key.style.size));
  Mix(seed, std::hash<float>{}(key.style.outlineWidth));
  Mix(seed, std::hash<float>{}(key.style.color.r + 2 * key.style.color.g + 4 * key.style.color.b));
  Mix(seed, std::hash<int>{}(key.box.width));
  Mix(seed, std::hash<int>{}(key.box.height));
  return seed;
}

TextCache::TextCache(std::size_t byteBudget) : byteBudget_(byteBudget) {}

std::size_t TextCache::CostOf(const RenderedText& rendered) {
  // By size, not by the pixels held: the display lets those go once it has them, and the texture stays.
  return rendered.bitmap->ByteSize() + sizeof(Entry) + 64;
}

RenderedText TextCache::Get(std::string_view text, const TextStyle& style, const TextBox& box) {
  Key key{std::string(text), style, box};
  if (auto found = index_.find(key); found != index_.end()) {
    entries_.splice(entries_.begin(), entries_, found->second);
    return found->second->rendered;
  }
  RenderedText rendered = RenderText(text, style, box);
  const std::size_t cost = CostOf(rendered);
  if (cost > byteBudget_) return rendered;  // would push out everything else for one use
  entries_.push_front(Entry{key, rendered});
  index_.emplace(std::move(key), entries_.begin());
  bytes_ += cost;
  Evict();
  return rendered;
}

void TextCache::Evict() {
  while (bytes_ > byteBudget_ && !entries_.empty()) {
    const Entry& last = entries_.back();
    bytes_ -= CostOf(last.rendered);
    index_.erase(last.key);
    entries_.pop_back();
  }
}

void TextCache::Clear() {
  index_.clear();
  entries_.clear();
  bytes_ = 0;
}

}  // namespace engine::gfx
