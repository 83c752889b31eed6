/*
 * Builds the stops of a tour as plain values. Targets and awaited conditions are closures that
 * look into the runtime only when the tour calls them, so a whole list can be made before the game
 * has any objects. Stop's methods each return a changed copy, which lets them be chained but means
 * that a result left unused changes nothing.
 */
#include "tour/tour_stop.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/button.h"
#include "tour/screen_on_top.h"

namespace tour {

Target ById(std::string_view id) {
  // The closure keeps its own string, because the view's text may be gone by the time the tap is
  // made.
  return {"\"" + std::string(id) + "\"", [id = std::string(id)](engine::Runtime& runtime) {
            return runtime.Local<engine::SceneLibrary>().FindById(id);
          }};
}

Target NthButton(std::string_view root, std::string_view path, std::size_t index) {
  // The index counts from zero and the description from one: index 0 reads "button 1 of".
  std::string description = "button " + std::to_string(index + 1) + " of " + std::string(root);
  return {std::move(description),
          [root = std::string(root), path = std::string(path), index](engine::Runtime& runtime) -> engine::GameObject* {
            engine::GameObject* top = runtime.FindObject(root);
            engine::GameObject* row = top != nullptr ? top->Find(path) : nullptr;
            // A missing root, a missing path and an index past the last button all give null,
            // which the tour reports as not on screen.
            if (row == nullptr) return nullptr;
            const auto buttons = row->GetComponentsInChildren<engine::ui::Button>();
            return index < buttons.size() ? &buttons[index]->Owner() : nullptr;
          }};
}

Awaited OnTop(std::string_view screen) {
  return {std::string(screen), true,
          [screen = std::string(screen)](engine::Runtime& runtime) { return ScreenOnTop(runtime) == screen; }};
}

Awaited Awaited::And(std::function<bool(engine::Runtime&)> also) const {
  Awaited both = *this;
  // The closure takes a copy of the old condition. The added one is asked only once that holds, so
  // it may rely on it, and chained calls add up.
  both.holds = [first = holds, also = std::move(also)](engine::Runtime& runtime) {
    return first(runtime) && also(runtime);
  };
  return both;
}

Awaited Appears(std::string_view root) {
  // The false marks this as no screen, so a failure line calls it a dialog.
  return {std::string(root), false, [root = std::string(root)](engine::Runtime& runtime) {
            const engine::GameObject* object = runtime.FindObject(root);
            return object != nullptr && object->ActiveInHierarchy();
          }};
}

Stop Stop::Saved() const {
  Stop saved = *this;
  saved.save = true;
  return saved;
}

Stop Stop::SavedAs(std::string name) const {
  // Building on Saved means a name of its own also asks for the picture.
  Stop saved = Saved();
  saved.picture = std::move(name);
  return saved;
}

Stop Stop::SettledAfter(double seconds) const {
  Stop settled = *this;
  settled.settleSeconds = seconds;
  return settled;
}

Stop Stop::PlayedFor(double gameSeconds) const {
  Stop played = *this;
  // Above the usual 30 seconds this also hides the window during the wait.
  played.patienceGameSeconds = gameSeconds;
  return played;
}

Stop Stop::Meanwhile(std::function<void(engine::Runtime&, testing_support::StandInWorld&)> services) const {
  Stop changed = *this;
  changed.meanwhile = std::move(services);
  return changed;
}

Stop Arrive(Awaited await) {
  Stop stop;
  stop.await = std::move(await);
  return stop;
}

Stop Tap(Target target, Awaited await) {
  Stop stop = Arrive(std::move(await));
  stop.tap = std::move(target);
  return stop;
}

Stop Type(Target field, std::string text, Awaited await) {
  // An empty text leaves a plain tap, and the target then need not be a text field.
  Stop stop = Tap(std::move(field), std::move(await));
  stop.typed = std::move(text);
  return stop;
}

Stop Back(Awaited await) {
  Stop stop = Arrive(std::move(await));
  stop.back = true;
  return stop;
}

}  // namespace tour
