/*
 * Turns JSON text into a FigureData or an error message. Parse gives a fresh figure its name and
 * document, then FigureReader appends bones, parts and animations in that order, because each
 * section resolves names to indices in the lists filled before it. A failed check throws Invalid,
 * which Parse catches along with the JSON library's own exceptions, so a half-read figure is
 * dropped and not returned. The part sprites are built last, once the whole text has been
 * accepted.
 */
#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/figure/figure_data.h"

namespace engine::figure {

namespace {

using Json = nlohmann::json;

// Thrown for text that parses as JSON but does not describe a figure. It is a type of its own so
// that Parse can pass its message on as it is, without the prefix it puts before JSON errors.
struct Invalid : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Only a missing key gives the fallback; a key that is present with another kind of value, null
// included, is an error.
float Number(const Json& object, const char* key, float fallback, std::string_view where) {
  auto found = object.find(key);
  if (found == object.end()) return fallback;
  if (!found->is_number()) throw Invalid(fmt::format("{}: '{}' is not a number", where, key));
  return found->get<float>();
}

// For required texts. Looking up a key in a value that is not an object finds nothing, so a bone
// written as a bare number also ends here, with "needs a text 'name'".
std::string Text(const Json& object, const char* key, std::string_view where) {
  auto found = object.find(key);
  if (found == object.end() || !found->is_string()) throw Invalid(fmt::format("{}: needs a text '{}'", where, key));
  return found->get<std::string>();
}

const Json& Member(const Json& object, const char* key, Json::value_t type, std::string_view where) {
  // The function returns a reference, so a missing key needs a null that outlives the call.
  // Looping over a null yields nothing, which makes a left-out section read as an empty one.
  static const Json kNone;
  auto found = object.find(key);
  if (found == object.end()) return kNone;
  if (found->type() != type) throw Invalid(fmt::format("{}: '{}' has the wrong kind of value", where, key));
  return *found;
}

template <class V>
void ReadCurve(const Json& key, Key<V>& out, std::string_view where) {
  auto found = key.find("curve");
  if (found == key.end()) return;
  std::string curve = found->is_string() ? found->get<std::string>() : std::string();
  if (curve == "linear") return;
  if (curve == "stepped") {
    out.stepped = true;
    return;
  }
  const auto& names = EnumNames<tween::Ease>::names;
  auto named = std::find(names.begin(), names.end(), curve);
  if (named == names.end()) throw Invalid(fmt::format("{}: unknown curve '{}'", where, curve));
  // The position in the name list is taken as the enum's value, so the names have to stand in the
  // order of the enumerators, counted from 0: the name at index 3 becomes the ease with value 3.
  out.ease = static_cast<tween::Ease>(named - names.begin());
}

// Reads one channel. A null gives an empty timeline, which Pose::Apply takes as "not keyed".
// `lastTime` is shared by all the timelines of an animation and only ever grows, so in the end it
// holds the latest key time among them.
template <class V, class ReadValue>
Timeline<V> ReadTimeline(const Json& keys, std::string_view where, float& lastTime, ReadValue readValue) {
  Timeline<V> timeline;
  if (keys.is_null()) return timeline;
  if (!keys.is_array()) throw Invalid(fmt::format("{}: needs a list of keys", where));
  for (const Json& key : keys) {
    if (!key.is_object()) throw Invalid(fmt::format("{}: a key is not an object", where));
    Key<V> read;
    read.time = Number(key, "time", 0, where);
    // Sample scans forwards and relies on this order. Equal times pass and make a jump: with keys
    // at 0, 1, 1 and 2, the value runs up to the second key and from time 1 on starts from the
    // third.
    if (!timeline.empty() && read.time < timeline.back().time) {
      throw Invalid(fmt::format("{}: key at {} comes before the key at {}", where, read.time, timeline.back().time));
    }
    read.value = readValue(key);
    ReadCurve(key, read, where);
    lastTime = std::max(lastTime, read.time);
    timeline.push_back(read);
  }
  return timeline;
}

}  // namespace

// Reads the text into a figure's parts, checking every name against what came before.
class FigureReader {
 public:
  explicit FigureReader(FigureData& figure) : figure_(figure) {}

  void Read(const Json& root) {
    if (!root.is_object()) throw Invalid("a figure is a JSON object");
    for (const Json& bone : Member(root, "bones", Json::value_t::array, "figure")) ReadBone(bone);
    if (figure_.bones_.empty()) throw Invalid("a figure needs at least one bone");
    for (const Json& part : Member(root, "parts", Json::value_t::array, "figure")) ReadPart(part);
    for (const auto& [name, animation] : Member(root, "animations", Json::value_t::object, "figure").items()) {
      ReadAnimation(name, animation);
    }
  }

 private:
  void ReadBone(const Json& bone) {
    BoneSetup setup;
    setup.name = Text(bone, "name", "bone");
    std::string where = fmt::format("bone '{}'", setup.name);
    // FindBone returns the first match, so a second bone of the same name could not be reached by
    // any part, child or animation.
    if (figure_.FindBone(setup.name) >= 0) throw Invalid(where + " is named twice");
    if (bone.contains("parent")) {
      std::string parent = Text(bone, "parent", where);
      // The bone itself is not in the list yet, so it can't be its own parent, and a parent's
      // index is lower than its child's: "root" at 0, then "head" at 1 with parent 0. This rules
      // out cycles and lets Pose::Solve work in a single pass.
      setup.parent = figure_.FindBone(parent);
      if (setup.parent < 0)
        throw Invalid(fmt::format("{} has unknown parent '{}' (parents come first)", where, parent));
    }
    setup.position = {Number(bone, "x", 0, where), Number(bone, "y", 0, where)};
    setup.rotation = Number(bone, "rotation", 0, where);
    setup.scale = {Number(bone, "scaleX", 1, where), Number(bone, "scaleY", 1, where)};
    figure_.bones_.push_back(setup);
  }

  void ReadPart(const Json& part) {
    PartSetup setup;
    setup.name = Text(part, "name", "part");
    std::string where = fmt::format("part '{}'", setup.name);
    if (figure_.FindPart(setup.name) >= 0) throw Invalid(where + " is named twice");
    // Without an "element", the part's name doubles as the name of the element it draws.
    setup.element = part.contains("element") ? Text(part, "element", where) : setup.name;
    std::string bone = Text(part, "bone", where);
    setup.bone = figure_.FindBone(bone);
    if (setup.bone < 0) throw Invalid(fmt::format("{} is on unknown bone '{}'", where, bone));
    const auto& document = figure_.document_;
    // Elements can be checked only when the figure has a document; one parsed without it keeps the
    // names unchecked and gets no sprites.
    if (document && !document->ElementBounds(setup.element)) {
      throw Invalid(fmt::format("{}: the document draws no element '{}'", where, setup.element));
    }
    setup.opacity = Number(part, "opacity", 1, where);
    auto visible = part.find("visible");
    if (visible != part.end() && !visible->is_boolean()) throw Invalid(where + ": 'visible' is not true or false");
    // A part is visible unless told otherwise. The test for a missing key has to come first, since
    // the end iterator must not be read.
    setup.visible = visible == part.end() || visible->get<bool>();
    figure_.parts_.push_back(setup);
  }

  void ReadAnimation(const std::string& name, const Json& animation) {
    FigureAnimation read;
    read.name = name;
    std::string where = fmt::format("animation '{}'", name);
    if (!animation.is_object()) throw Invalid(where + " is not an object");
    float lastTime = 0;
    for (const auto& [boneName, channels] : Member(animation, "bones", Json::value_t::object, where).items()) {
      BoneTimelines timelines;
      timelines.bone = figure_.FindBone(boneName);
      std::string at = fmt::format("{}, bone '{}'", where, boneName);
      if (timelines.bone < 0) throw Invalid(fmt::format("{} keys unknown bone '{}'", where, boneName));
      // Makes a reader for x/y keys in which a left-out axis takes the channel's neutral value, 0
      // for translation and 1 for scale. A scale key with only "x": 2 thus reads as (2, 1) and
      // leaves the height alone.
      auto vector = [&at](float fallback) {
        return [&at, fallback](const Json& key) {
          return glm::vec2(Number(key, "x", fallback, at), Number(key, "y", fallback, at));
        };
      };
      // A missing channel is passed on as null and becomes an empty timeline. If `channels` is not
      // an object, value() throws a JSON exception, which Parse also turns into an error.
      timelines.translate = ReadTimeline<glm::vec2>(channels.value("translate", Json()), at, lastTime, vector(0));
      timelines.scale = ReadTimeline<glm::vec2>(channels.value("scale", Json()), at, lastTime, vector(1));
      timelines.rotate = ReadTimeline<float>(channels.value("rotate", Json()), at, lastTime,
                                             [&at](const Json& key) { return Number(key, "value", 0, at); });
      read.bones.push_back(std::move(timelines));
    }
    for (const auto& [partName, channels] : Member(animation, "parts", Json::value_t::object, where).items()) {
      PartTimelines timelines;
      timelines.part = figure_.FindPart(partName);
      std::string at = fmt::format("{}, part '{}'", where, partName);
      if (timelines.part < 0) throw Invalid(fmt::format("{} keys unknown part '{}'", where, partName));
      timelines.opacity = ReadTimeline<float>(channels.value("opacity", Json()), at, lastTime,
                                              [&at](const Json& key) { return Number(key, "value", 1, at); });
      timelines.visible = ReadTimeline<bool>(channels.value("visible", Json()), at, lastTime, [&at](const Json& key) {
        auto value = key.find("value");
        if (value != key.end() && !value->is_boolean()) {
          throw Invalid(at + ": a visibility is not true or false");
        }
        return value == key.end() || value->get<bool>();
      });
      // Nothing lies between true and false, so these keys are held whatever curve they name; an
      // unknown curve name has still been refused by then.
      for (auto& key : timelines.visible) key.stepped = true;
      read.parts.push_back(std::move(timelines));
    }
    // Has to follow both loops, as the default is the latest key of any bone or part: rotation
    // ending at 1 and opacity ending at 1.5 give 1.5. A given duration wins, even if it is shorter
    // than the keys.
    read.duration = Number(animation, "duration", lastTime, where);
    if (read.duration < 0) throw Invalid(where + " has a negative duration");
    figure_.animations_.push_back(std::move(read));
  }

  FigureData& figure_;
};

LoadedFigure FigureData::Parse(std::string_view json, std::shared_ptr<const gfx::SvgDocument> document,
                               std::string name) {
  auto figure = std::make_shared<FigureData>();
  figure->name_ = std::move(name);
  // Set before reading, because ReadPart checks each element against it.
  figure->document_ = std::move(document);
  try {
    FigureReader(*figure).Read(Json::parse(json.begin(), json.end()));
  } catch (const Invalid& invalid) {
    return {nullptr, invalid.what()};
  } catch (const Json::exception& malformed) {
    return {nullptr, fmt::format("figure is not valid JSON: {}", malformed.what())};
  }
  if (figure->document_) {
    // Goes through the parts in order, so a sprite has the same index as its part. All share the
    // same area, which keeps them aligned when drawn over each other.
    for (const PartSetup& part : figure->parts_) {
      figure->partSprites_.push_back(
          Sprite::FromSvgInPlace(part.element, figure->document_, part.element, figure->Area()));
    }
  }
  return {figure, {}};
}

}  // namespace engine::figure
