/*
 * Builds opacity interpolations for a canvas group; fading in and out wrap DOFade and also switch
 * the owning object on or off. Callbacks hold handles and test them before use, because they run
 * later, when the target may be gone.
 */
#include "toolkit/extensions/canvas_group_extensions.h"

#include "toolkit/corbel.h"

namespace CorbelEngine::Extensions {

std::shared_ptr<Interpolations::Interpolation<float>> CanvasGroupExtensions::DOFade(engine::ui::CanvasGroup& group,
                                                                                    float from, float to,
                                                                                    float duration) {
  // The starting opacity applies at once, even before the returned interpolation is started.
  group.SetAlpha(from);
  const engine::Handle<engine::ui::CanvasGroup> target(&group);
  auto fade = Corbel::To<float>(from, to, duration, [target](const float& alpha) {
    if (target) target->SetAlpha(alpha);
  });
  fade->SetGameObject(group.Owner());
  return fade;
}

std::shared_ptr<Interpolations::Interpolation<float>> CanvasGroupExtensions::DOFadeIn(engine::ui::CanvasGroup& group,
                                                                                      float duration) {
  group.Owner().SetActive(true);
  return DOFade(group, 0, 1, duration);
}

std::shared_ptr<Interpolations::Interpolation<float>> CanvasGroupExtensions::DOFadeOut(engine::ui::CanvasGroup& group,
                                                                                       float duration) {
  // The fade runs from 1 whatever the opacity was, so a panel at 0.4 jumps to 1 first.
  auto fade = DOFade(group, 1, 0, duration);
  const engine::Handle<engine::GameObject> object(&group.Owner());
  fade->OnComplete([object](Interpolations::Interpolable&) {
    if (object) object->SetActive(false);
  });
  return fade;
}

}  // namespace CorbelEngine::Extensions
