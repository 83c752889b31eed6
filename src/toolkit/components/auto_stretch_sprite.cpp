/*
 * Scales a picture to fill the orthographic view, each axis on its own, so the picture's
 * proportions are not kept.
 */
#include "toolkit/components/auto_stretch_sprite.h"

#include "engine/render/screen.h"

namespace CorbelEngine::Utils {

void AutoStretchSprite::Start() {
  mainCamera = engine::Camera::Main(GetRuntime());
  spriteRenderer = GetComponent<engine::ui::Image>();
  Resize();
}

void AutoStretchSprite::Resize() {
  if (!spriteRenderer || !mainCamera) return;
  Rect().SetLocalScale({1, 1, 1});
  // The picture's bounds at a scale of 1, in the camera's units.
  const glm::vec2 bounds = Rect().LocalRect().size;
  // Guards the divisions below; the scale then stays at 1.
  if (bounds.x <= 0 || bounds.y <= 0) return;
  const glm::vec2 screen(engine::ScreenPixels(GetRuntime()));
  const float viewHeight = 2 * mainCamera->OrthographicSize();
  // With an orthographic size of 5 on 1920x1080 pixels, the view is 10 high and about 17.8 wide.
  const float viewWidth = viewHeight / screen.y * screen.x;
  Rect().SetLocalScale({viewWidth / bounds.x, viewHeight / bounds.y, 1});
}

}  // namespace CorbelEngine::Utils
