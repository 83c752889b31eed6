#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/engine.h"
#include "engine/gfx/color.h"
#include "engine/tween/fadeable.h"
#include "engine/ui/mesh.h"

namespace engine::ui {

// What a graphic is built for: its rectangle and how many window pixels one of its units covers.
struct MeshContext {
  Rect2 rect;
  float pixelScale = 1;
};

// Anything a canvas draws. It keeps the mesh it built until its own state, its rectangle or its
// scale on screen changes, so an unchanged frame rebuilds nothing.
class Graphic : public Component, public tween::Fadeable {
 public:
  static constexpr std::string_view kTypeName = "Graphic";
  static void Describe(TypeBuilder<Graphic>& t) {
    t.Field("color", &Graphic::color_).Field("raycastTarget", &Graphic::raycastTarget_);
  }

  gfx::Color Color() const { return color_; }
  void SetColor(gfx::Color color);
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool value) { raycastTarget_ = value; }
  // Fades go through the colour's alpha.
  float Opacity() const override { return color_.a; }
  void SetOpacity(float opacity) override { SetColor(color_.WithAlpha(opacity)); }

  const Mesh& CurrentMesh(float pixelScale);
  // Window pixels per unit for this graphic: the canvas's scale times the object's, in steps fine
  // enough to look sharp and coarse enough that a running scale does not rasterise every frame.
  float PixelScale() const;

  void OnEnable() override { Owner().Touch(); }
  void OnDisable() override { Owner().Touch(); }

 protected:
  virtual void BuildMesh(Mesh& mesh, const MeshContext& context) = 0;
  // The graphic's own state changed: rebuild and draw again.
  void Changed();
  // Sets a member of the graphic's state, and calls Changed when that changes it.
  template <class V>
  void Set(V& member, V value) {
    if (member == value) return;
    member = std::move(value);
    Changed();
  }

 private:
  gfx::Color color_ = gfx::Color::White();
  bool raycastTarget_ = true;
  Mesh mesh_;
  std::uint64_t revision_ = 1;
  std::uint64_t builtRevision_ = 0;
  Rect2 builtRect_;
  float builtScale_ = 0;
};

}  // namespace engine::ui
