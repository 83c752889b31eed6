/*
 * Plays a list of stops on the device, one after the other. For each it acts, steps the game until
 * the awaited condition holds, lets the picture settle, checks the condition again and saves if
 * asked. The first failure ends the tour with a line that names the action, what was expected and
 * what is on top instead.
 */
#include "tour/tour_run.h"

#include <chrono>
#include <iostream>

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/runtime.h"
#include "engine/ui/text_field.h"
#include "tour/screen_on_top.h"
#include "tour/tour_device.h"

namespace tour {

namespace {

// A screen gets this long, in game time and in real time both: the main scene is read on a thread
// of its own, so a slow machine needs real seconds whatever the clock says.
constexpr double kUsualPatience = 30;
constexpr auto kPatienceRealTime = std::chrono::seconds(20);

// Checks the condition before every step, so one that holds already costs no frame, and one that
// keeps state sees each frame in turn.
template <class Condition>
bool RunUntil(TourDevice& device, double patienceGameSeconds, Condition condition) {
  const double start = device.runtime().GetTime().realtimeSinceStartup;
  const auto realStart = std::chrono::steady_clock::now();
  while (!condition()) {
    // Gives up only when both limits are spent. If 30 game seconds pass in 5 real ones, it goes on
    // stepping for another 15 real seconds.
    const bool patient = device.runtime().GetTime().realtimeSinceStartup - start < patienceGameSeconds ||
                         std::chrono::steady_clock::now() - realStart < kPatienceRealTime;
    if (!patient) return false;
    device.Step();
  }
  return true;
}

std::string Shown(engine::Runtime& runtime) {
  const std::string top = ScreenOnTop(runtime);
  return top.empty() ? "no screen is shown" : "\"" + top + "\" is shown";
}

std::string Expected(const Awaited& await) {
  return (await.isScreen ? "the screen \"" : "the dialog \"") + await.name + "\"";
}

bool Act(TourDevice& device, const Stop& stop, std::string& error) {
  // This comes before any input, so that the tap already meets the changed services; it also runs
  // for a stop that only waits.
  if (stop.meanwhile) stop.meanwhile(device.runtime(), device.world());
  // Back takes precedence: a stop with both would never make its tap.
  if (stop.back) {
    device.PressBack();
    return true;
  }
  if (!stop.tap) return true;
  engine::GameObject* object = stop.tap->find(device.runtime());
  // An inactive object still has a rectangle, and a tap there would land on whatever else is
  // shown.
  if (object == nullptr || !object->ActiveInHierarchy()) {
    error = "cannot tap " + stop.tap->description + ": it is not on screen (" + Shown(device.runtime()) + ")";
    return false;
  }
  device.Tap(object->Rect().WorldBounds().Center());
  if (stop.typed.empty()) return true;
  auto* field = object->GetComponent<engine::ui::TextField>();
  if (field == nullptr) {
    error = "cannot type into " + stop.tap->description + ": it is no text field";
    return false;
  }
  // The tap goes through the window's events, but the text is set on the field directly, without
  // key presses.
  engine::Runtime::Scope scope(device.runtime());
  field->SetText(stop.typed);
  return true;
}

std::string After(const Stop& stop) {
  if (stop.back) return "after the back key, ";
  if (stop.tap) return "after tapping " + stop.tap->description + ", ";
  return "";
}

bool Visit(TourDevice& device, const Stop& stop, const std::filesystem::path& out, std::string& error) {
  if (!Act(device, stop, error)) return false;
  engine::Runtime& runtime = device.runtime();
  // The default of 30 is not above the usual patience, so such a stop stays drawn; one of 3600 is
  // hidden while it waits.
  const bool undrawn = stop.patienceGameSeconds > kUsualPatience;
  if (undrawn) device.SetWindowShown(false);
  const bool came = RunUntil(device, stop.patienceGameSeconds, [&] { return stop.await.holds(runtime); });
  // The window returns before the outcome is looked at, so a failed wait does not leave it hidden,
  // and the settling frames are drawn for the picture.
  if (undrawn) device.SetWindowShown(true);
  if (!came) {
    error = After(stop) + Expected(stop.await) + " did not appear (" + Shown(runtime) + ")";
    return false;
  }
  device.Run(stop.settleSeconds);
  // A screen may close or be covered while it settles; without this second check the picture would
  // show another screen under this one's name.
  if (!stop.await.holds(runtime)) {
    error = Expected(stop.await) + " went away before it could be photographed (" + Shown(runtime) + ")";
    return false;
  }
  if (!stop.save) return true;
  const std::filesystem::path file = out / (stop.PictureName() + ".png");
  if (!device.Save(file)) {
    error = "cannot save " + file.string();
    return false;
  }
  std::cout << file.string() << "\n";
  return true;
}

}  // namespace

bool RunTour(TourDevice& device, const std::vector<Stop>& stops, const std::filesystem::path& out, std::string& error) {
  for (const Stop& stop : stops) {
    if (!Visit(device, stop, out, error)) return false;
  }
  return true;
}

}  // namespace tour
