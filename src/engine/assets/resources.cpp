/*
 * Loads assets by name along one route: look in the cache, locate the file, read it, decode it,
 * keep the result. Sprites and figures both draw on the document cache, which is keyed by file and
 * variant instead of by name, so several elements cut from one SVG share a single parsed document.
 * While loading, the mutex is held just for the cache lookup and the insertion. A failed load is
 * not kept, so the next request tries again. Text and Bytes bypass the caches and read the file on
 * each call.
 */
#include "engine/assets/resources.h"

#include <array>
#include <fstream>
#include <system_error>

#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "engine/assets/asset_name.h"
#include "engine/assets/sprite_decode.h"
#include "engine/assets/svg_variant.h"
#include "engine/audio/audio_decode.h"
#include "engine/core/runtime.h"
#include "engine/figure/figure_data.h"

namespace engine {

namespace {

constexpr std::array<std::string_view, 3> kTextExtensions{".json", ".txt", ".xml"};
constexpr std::array<std::string_view, 4> kSpriteExtensions{".svg", ".png", ".jpg", ".jpeg"};
constexpr std::array<std::string_view, 3> kSoundExtensions{".ogg", ".wav", ".flac"};
// Beyond any picture or sound the decoders would accept: nothing larger is read into memory.
constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{64} << 20;

void Explain(std::string* reason, std::string text) {
  if (reason != nullptr) *reason = std::move(text);
}

std::optional<std::string> ReadFile(const std::filesystem::path& file, std::string* reason) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error || size > kMaxFileBytes) {
    Explain(reason, error ? "cannot read " + file.filename().string() : file.filename().string() + " is too large");
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  std::string bytes(size, '\0');
  // A file that could not be opened fails here too, as does one that shrank after its size was
  // taken. An empty file reads as an empty string.
  if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) {
    Explain(reason, "cannot read " + file.filename().string());
    return std::nullopt;
  }
  return bytes;
}

// The file "/assets/bug.svg" with class "seat-red" gives "/assets/bug.svg?seat-red". The order of
// classes is part of the key, so the same pairs written in another order are parsed and kept as a
// second document.
std::string DocumentKey(const std::filesystem::path& file, const std::vector<std::string>& classes) {
  std::string key = file.string();
  for (const auto& name : classes) key += "?" + name;
  return key;
}

}  // namespace

Resources::Resources(Runtime& runtime) : Resources(runtime.GetWorld().assetsFolder) {}
Resources::Resources(std::filesystem::path root) : root_(std::move(root)) {}

// The name goes to LocateAsset unsplit, so for texts, bytes and sounds a '?' or '#' is an ordinary
// character of the file name.
std::optional<std::string> Resources::Read(std::string_view path, std::span<const std::string_view> extensions,
                                           std::string* reason, std::filesystem::path* located) const {
  auto file = LocateAsset(root_, path, extensions, reason);
  if (!file) return std::nullopt;
  if (located != nullptr) *located = *file;
  return ReadFile(*file, reason);
}

std::optional<std::string> Resources::Text(std::string_view name, std::string* reason) const {
  return Read(name, kTextExtensions, reason);
}

std::optional<std::string> Resources::Bytes(std::string_view name, std::string* reason) const {
  return Read(name, {}, reason);
}

template <class T>
std::shared_ptr<const T> Resources::Cached(const std::unordered_map<std::string, std::shared_ptr<const T>>& cache,
                                           const std::string& key) const {
  std::lock_guard lock(mutex_);
  auto found = cache.find(key);
  return found == cache.end() ? nullptr : found->second;
}

// Two threads may decode the same name at once; the first to finish is kept and both return it.
template <class T>
std::shared_ptr<const T> Resources::Keep(std::unordered_map<std::string, std::shared_ptr<const T>>& cache,
                                         const std::string& key, std::shared_ptr<const T> made) {
  // A failed decode passes through without being stored, which lets callers hand over their result
  // unchecked.
  if (!made) return nullptr;
  std::lock_guard lock(mutex_);
  return cache.try_emplace(key, std::move(made)).first->second;
}

std::shared_ptr<const gfx::SvgDocument> Resources::Document(const std::filesystem::path& file,
                                                            const std::vector<std::string>& classes,
                                                            std::string* reason) {
  const std::string key = DocumentKey(file, classes);
  if (auto cached = Cached(documents_, key)) return cached;
  auto bytes = ReadFile(file, reason);
  // The classes go into the source before it is parsed, so each variant is a document of its own.
  // The check for bytes follows both steps and covers either one.
  if (bytes && !classes.empty()) bytes = WithRootClasses(*bytes, classes, reason);
  if (!bytes) return nullptr;
  return Keep(documents_, key, DecodeSvg(*bytes, reason));
}

std::shared_ptr<const gfx::SvgDocument> Resources::Svg(std::string_view name, std::string* reason) {
  auto parsed = ParseAssetName(name, reason);
  if (!parsed) return nullptr;
  // Only ".svg" is tried as an added extension. An element in the name is split off but plays no
  // part here: the whole document is returned.
  auto file = LocateAsset(root_, parsed->path, std::span(kSpriteExtensions).first(1), reason);
  return file ? Document(*file, parsed->classes, reason) : nullptr;
}

namespace {

// Pictures drawn sliced list their unscaled borders in a "slices.json" beside them:
// {"button-green": [left, top, right, bottom], ...} in the picture's own units.
SpriteRef WithSlices(SpriteRef sprite, const std::filesystem::path& file) {
  std::ifstream stream(file.parent_path() / "slices.json");
  if (!stream) return sprite;
  // With exceptions off, broken JSON gives a discarded value, which is not an object, so the
  // sprite comes back unchanged, as it does when the file has no entry for it.
  auto slices = nlohmann::json::parse(stream, nullptr, false);
  // The entry is looked up by the file name without its extension: "button-green.svg" finds
  // "button-green".
  auto found = slices.is_object() ? slices.find(file.stem().string()) : slices.end();
  if (found == slices.end() || !found->is_array() || found->size() != 4) return sprite;
  glm::vec4 border;
  // Left, top, right and bottom go to x, y, z and w in that order. One side that is not a number
  // drops the whole border.
  for (int i = 0; i < 4; ++i) {
    const auto& side = (*found)[static_cast<std::size_t>(i)];
    if (!side.is_number()) return sprite;
    border[i] = side.get<float>();
  }
  return sprite->WithBorder(border);
}

}  // namespace

SpriteRef Resources::Sprite(std::string_view name, std::string* reason) {
  // The key is the name as written, so "bug" and "bug.svg" become two sprites, though both share
  // one document.
  const std::string key(name);
  if (auto cached = Cached(sprites_, key)) return cached;
  auto parsed = ParseAssetName(name, reason);
  if (!parsed) return nullptr;
  auto file = LocateAsset(root_, parsed->path, kSpriteExtensions, reason);
  if (!file) return nullptr;
  if (file->extension() != ".svg") {
    if (!parsed->element.empty() || !parsed->classes.empty()) {
      Explain(reason, "only an SVG has elements and variants");
      return nullptr;
    }
    auto bytes = ReadFile(*file, reason);
    return bytes ? Keep(sprites_, key, DecodeSprite(key, *bytes, reason)) : nullptr;
  }
  auto document = Document(*file, parsed->classes, reason);
  if (!document) return nullptr;
  // Qualified because inside this class plain Sprite means the method.
  auto sprite = engine::Sprite::FromSvg(key, std::move(document), parsed->element);
  if (!sprite) Explain(reason, "the SVG has no element '" + parsed->element + "'");
  // Borders are listed per file, so they apply to the whole picture and not to an element cut from
  // it. They are set before Keep, so that the cached sprite carries them.
  if (sprite && parsed->element.empty()) sprite = WithSlices(std::move(sprite), *file);
  return Keep(sprites_, key, std::move(sprite));
}

AudioClipRef Resources::Audio(std::string_view name, std::string* reason) {
  const std::string key(name);
  if (auto cached = Cached(sounds_, key)) return cached;
  auto bytes = Read(name, kSoundExtensions, reason);
  if (!bytes) return nullptr;
  auto pcm = audio::LoadAudio(std::make_shared<const std::string>(std::move(*bytes)), {}, reason);
  if (!pcm) return nullptr;
  auto clip = std::make_shared<const AudioClip>(AudioClip{key, std::make_shared<const PcmData>(std::move(*pcm))});
  return Keep(sounds_, key, std::move(clip));
}

std::shared_ptr<const figure::FigureData> Resources::Figure(std::string_view name, std::string* reason) {
  const std::string key(name);
  if (auto cached = Cached(figures_, key)) return cached;
  // "?seat=red" picks a variant of the figure's document, as it does for a sprite.
  const std::size_t query = key.find('?');
  // The variant keeps its '?' so that it can be appended to the document's name.
  // "people/cook?seat=red" reads "people/cook.json", and if that names "cook.svg", the document
  // asked for is "people/cook.svg?seat=red".
  const std::string variant = query == std::string::npos ? std::string() : key.substr(query);
  auto text = Read(name.substr(0, query), std::span(kTextExtensions).first(1), reason);
  if (!text) return nullptr;
  const auto json = nlohmann::json::parse(*text, nullptr, false);
  // Text that is not valid JSON, or whose top level is not an object, ends up as end() and gets
  // the same reason as a missing "svg".
  const auto svg = json.is_object() ? json.find("svg") : json.end();
  if (svg == json.end() || !svg->is_string()) {
    Explain(reason, "figure '" + key + "' names no \"svg\" document");
    return nullptr;
  }
  // Named beside the figure, so the name runs through the same checks as any other.
  const std::string svgName =
      (std::filesystem::path(key.substr(0, query)).parent_path() / svg->get<std::string>()).generic_string() + variant;
  auto document = Svg(svgName, reason);
  if (!document) return nullptr;
  auto loaded = figure::FigureData::Parse(*text, std::move(document), key);
  if (!loaded.figure) Explain(reason, "figure '" + key + "': " + loaded.error);
  // The figure is null when parsing failed; Keep then returns null and stores nothing.
  return Keep(figures_, key, std::move(loaded.figure));
}

bool Resources::IsAssetKind(std::string_view kind) { return kind == "sprite" || kind == "audio" || kind == "figure"; }

// The result holds a reference without naming the type. As long as the caller keeps it,
// ReleaseUnused leaves the asset in its cache. A failed load gives null, and its reason is not
// passed on.
std::shared_ptr<const void> Resources::Preload(std::string_view kind, std::string_view name) {
  if (kind == "sprite") return Sprite(name);
  if (kind == "audio") return Audio(name);
  if (kind == "figure") return Figure(name);
  return nullptr;
}

SpriteRef Resources::SpriteFromBytes(std::string name, std::string_view bytes, std::string* reason) {
  return DecodeSprite(std::move(name), bytes, reason);
}

// A count of 1 means that the map is the only holder. Cached and Keep hand out references under
// the same mutex, so neither can revive an entry between the count and the erase.
void Resources::ReleaseUnused() {
  std::lock_guard lock(mutex_);
  std::erase_if(sprites_, [](const auto& entry) { return entry.second.use_count() == 1; });
  std::erase_if(sounds_, [](const auto& entry) { return entry.second.use_count() == 1; });
  std::erase_if(figures_, [](const auto& entry) { return entry.second.use_count() == 1; });
  // Documents last: the sprites and figures just dropped held some of them.
  std::erase_if(documents_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

// Unlike ReleaseUnused this leaves the map entries in place, so sprites that hold a document are
// unaffected and the key still finds it.
std::size_t Resources::ReleaseIdleDocuments() {
  std::lock_guard lock(mutex_);
  std::size_t released = 0;
  for (const auto& [key, document] : documents_) released += document->ReleaseIfIdle() ? 1 : 0;
  return released;
}

}  // namespace engine
