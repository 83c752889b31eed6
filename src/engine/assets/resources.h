#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/audio_clip.h"
#include "engine/assets/sprite.h"

namespace engine::figure {
class FigureData;
}

namespace engine {

class Runtime;

// What ships with the game, by name (see AssetName): texts, raw bytes, sprites, sounds and figures, read
// from the device's assets folder. Sprites, SVG documents, sounds and figures are kept once loaded, so one name
// gives one shared object. A name that could leave the folder reads as missing, with the reason.
// Loads may run on a background thread: the caches are guarded, and decoding happens outside the lock.
class Resources {
 public:
  explicit Resources(Runtime& runtime);
  explicit Resources(std::filesystem::path root);

  const std::filesystem::path& Root() const { return root_; }

  // A text resource: the name as given, or with .json, .txt or .xml added.
  std::optional<std::string> Text(std::string_view name, std::string* reason = nullptr) const;
  // The bytes of exactly the file named.
  std::optional<std::string> Bytes(std::string_view name, std::string* reason = nullptr) const;

  // .svg, .png, .jpg or .jpeg may be left off; "#id" cuts one element out of an SVG, "?key=value"
  // picks a variant of it.
  SpriteRef Sprite(std::string_view name, std::string* reason = nullptr);
  std::shared_ptr<const gfx::SvgDocument> Svg(std::string_view name, std::string* reason = nullptr);
  // .ogg, .wav or .flac may be left off.
  AudioClipRef Audio(std::string_view name, std::string* reason = nullptr);
  // A figure's JSON (.json may be left off) with the SVG document its "svg" names, beside it;
  // "?key=value" picks a variant of that document.
  std::shared_ptr<const figure::FigureData> Figure(std::string_view name, std::string* reason = nullptr);

  // Whether fields of a kind name assets ("sprite", "audio", "figure"), and the loading of one into the
  // caches, for scenes read in the background. Nothing for any other kind.
  static bool IsAssetKind(std::string_view kind);
  std::shared_ptr<const void> Preload(std::string_view kind, std::string_view name);

  // A picture from bytes that did not come from the folder, such as a download; not kept.
  static SpriteRef SpriteFromBytes(std::string name, std::string_view bytes, std::string* reason = nullptr);

  // Forgets what nobody else holds any more.
  void ReleaseUnused();
  // Lets the kept documents that nothing used since the call before go back to their bytes, to be
  // parsed again when a picture needs a new size. Says how many.
  std::size_t ReleaseIdleDocuments();

 private:
  std::optional<std::string> Read(std::string_view path, std::span<const std::string_view> extensions,
                                  std::string* reason, std::filesystem::path* located = nullptr) const;
  std::shared_ptr<const gfx::SvgDocument> Document(const std::filesystem::path& file,
                                                   const std::vector<std::string>& classes, std::string* reason);
  template <class T>
  std::shared_ptr<const T> Cached(const std::unordered_map<std::string, std::shared_ptr<const T>>& cache,
                                  const std::string& key) const;
  template <class T>
  std::shared_ptr<const T> Keep(std::unordered_map<std::string, std::shared_ptr<const T>>& cache,
                                const std::string& key, std::shared_ptr<const T> made);

  std::filesystem::path root_;
  mutable std::mutex mutex_;
  std::unordered_map<std::string, std::shared_ptr<const engine::Sprite>> sprites_;
  std::unordered_map<std::string, std::shared_ptr<const gfx::SvgDocument>> documents_;
  std::unordered_map<std::string, std::shared_ptr<const AudioClip>> sounds_;
  std::unordered_map<std::string, std::shared_ptr<const figure::FigureData>> figures_;
};

}  // namespace engine
