#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/assets/sprite.h"
#include "engine/gfx/rect.h"
#include "engine/gfx/svg_document.h"
#include "engine/tween/ease.h"

namespace engine::figure {

struct BoneSetup {
  std::string name;
  int parent = -1;  // an earlier bone, or -1 for a root
  glm::vec2 position{0, 0};
  float rotation = 0;  // degrees, clockwise on screen
  glm::vec2 scale{1, 1};
};

// One cut-out: an element of the figure's document, drawn where the document draws it and moved with
// its bone. Parts are drawn in list order.
struct PartSetup {
  std::string name;
  std::string element;
  int bone = 0;
  float opacity = 1;
  bool visible = true;
};

// A value at a time, and how it goes on to the next key: held, or eased by `ease`.
template <class V>
struct Key {
  float time = 0;
  V value{};
  bool stepped = false;
  tween::Ease ease = tween::Ease::Linear;
};

template <class V>
using Timeline = std::vector<Key<V>>;

// Keys over a bone's setup: translation is added to its position, rotation to its rotation, and scale
// multiplies its scale.
struct BoneTimelines {
  int bone = 0;
  Timeline<glm::vec2> translate;
  Timeline<float> rotate;
  Timeline<glm::vec2> scale;
};

struct PartTimelines {
  int part = 0;
  Timeline<float> opacity;
  Timeline<bool> visible;
};

struct FigureAnimation {
  std::string name;
  float duration = 0;
  std::vector<BoneTimelines> bones;
  std::vector<PartTimelines> parts;
};

struct LoadedFigure;

// A cut-out figure: bones in a hierarchy, parts on them, and named animations. Read from JSON:
//
//   {"bones": [{"name": "root"}, {"name": "head", "parent": "root", "x": 0, "y": -40,
//               "rotation": 0, "scaleX": 1, "scaleY": 1}],
//    "parts": [{"name": "head", "element": "head", "bone": "head", "opacity": 1, "visible": true}],
//    "animations": {"nod": {"duration": 1, "bones": {"head": {
//        "rotate": [{"time": 0, "value": 0, "curve": "InOutSine"}, {"time": 1, "value": 10}],
//        "translate": [{"time": 0, "x": 0, "y": 0}], "scale": [{"time": 0, "x": 1, "y": 1}]}},
//      "parts": {"head": {"opacity": [{"time": 0, "value": 1}], "visible": [{"time": 0, "value": true}]}}}}}
//
// A key's "curve" ("linear" when left out, "stepped", or an ease name) leads to the next key. An
// animation's duration defaults to its last key. Figures loaded by name also give the file of their
// document beside them, as "svg": "die.svg".
class FigureData {
 public:
  // With a document, every part's element must be drawn by it.
  static LoadedFigure Parse(std::string_view json, std::shared_ptr<const gfx::SvgDocument> document = nullptr,
                            std::string name = {});

  // The resource name it was loaded by; empty for one parsed from text.
  const std::string& Name() const { return name_; }

  const std::vector<BoneSetup>& Bones() const { return bones_; }
  const std::vector<PartSetup>& Parts() const { return parts_; }
  const std::vector<FigureAnimation>& Animations() const { return animations_; }
  const FigureAnimation* FindAnimation(std::string_view name) const;
  int FindBone(std::string_view name) const;
  int FindPart(std::string_view name) const;
  const std::shared_ptr<const gfx::SvgDocument>& Document() const { return document_; }
  // The document area the parts are drawn over, in document units: its view box.
  gfx::Rect Area() const;
  // One picture a part, drawn in place over the area; empty without a document. Every figure shown
  // from this data shares them, and with them their rasters.
  const std::vector<SpriteRef>& PartSprites() const { return partSprites_; }

 private:
  friend class FigureReader;
  std::string name_;
  std::vector<BoneSetup> bones_;
  std::vector<PartSetup> parts_;
  std::vector<FigureAnimation> animations_;
  std::shared_ptr<const gfx::SvgDocument> document_;
  std::vector<SpriteRef> partSprites_;
};

// A figure, or what is wrong with its text.
struct LoadedFigure {
  std::shared_ptr<const FigureData> figure;
  std::string error;
};

}  // namespace engine::figure
