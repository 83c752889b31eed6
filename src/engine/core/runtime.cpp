/*
 * Drives one device's game loop and owns the objects in it. Frame is the heart: it advances the
 * clock, hands out input, starts new components, runs fixed steps, updates, routines and
 * rendering, and last frees what was destroyed. Components enter live_ and pendingStart_ when they
 * become live and leave them as null entries, so the loops over them can run while handlers change
 * the object tree. Destruction has two stages: DestroyNow ends an object's life and parks its
 * memory in a graveyard, and FlushDestroyed releases it. Between frames, SecondsUntilFrameDue
 * tells how long the caller may sleep.
 */
#include "engine/core/runtime.h"

#include <algorithm>
#include <cassert>

#include "engine/core/clone.h"

namespace engine {

namespace {
Runtime* current = nullptr;  // the one global: which device the static facades speak for
}

Runtime& Runtime::Current() {
  assert(current != nullptr && "no runtime is current");
  return *current;
}
bool Runtime::HasCurrent() { return current != nullptr; }

// Each scope remembers the runtime before it, so scopes nest and must end in reverse order.
Runtime::Scope::Scope(Runtime& runtime) : previous_(current) { current = &runtime; }
Runtime::Scope::~Scope() { current = previous_; }

Runtime::Runtime(World world)
    : world_(std::move(world)), routines_(time_), random_(static_cast<unsigned>(world_.seed)) {
  // The order matters: ActiveScene takes the front scene and DontDestroyOnLoad the back one.
  scenes_.push_back(std::make_unique<Scene>("Untitled"));
  scenes_.push_back(std::make_unique<Scene>("DontDestroyOnLoad"));
  // A World must bring a clock; the display may be absent. Starting lastClock_ here keeps the
  // first frame's step to the time since construction.
  clockStart_ = lastClock_ = world_.clock->Seconds();
  if (world_.display) FitCanvas(world_.display->PixelSize());
}

Runtime::~Runtime() {
  // OnDisable and OnDestroy handlers run below and may ask for Runtime::Current().
  Scope scope(*this);
  for (auto& scene : scenes_) {
    while (!scene->roots_.empty()) DestroyNow(*scene->roots_.back());
  }
  graveyard_.clear();
  componentGraveyard_.clear();
  // Per-device services go last, newest first, since older ones may be used by newer ones.
  while (!locals_.empty()) locals_.pop_back();
}

// The pointers do not own: ReplaceScenes deletes the active scene, and a pointer to it kept from
// here dangles.
std::vector<Scene*> Runtime::LoadedScenes() {
  std::vector<Scene*> scenes;
  for (auto& scene : scenes_) scenes.push_back(scene.get());
  return scenes;
}

void Runtime::RemoveSystem(FrameSystem& system) { std::erase(systems_, &system); }

void Runtime::SetHeadlessCanvas(glm::vec2 pixelSize) { FitCanvas(glm::ivec2(pixelSize)); }

void Runtime::FitCanvas(glm::ivec2 pixelSize) {
  // A window of size zero would otherwise divide by zero below.
  glm::vec2 pixels = glm::max(glm::vec2(pixelSize), glm::vec2(1, 1));
  constexpr glm::vec2 kReference{1080, 1920};
  glm::vec2 size = kReference;
  float scale = pixels.x / kReference.x;
  glm::vec2 origin{0, 0};
  if (pixels.y / pixels.x >= kReference.y / kReference.x) {
    size.y = pixels.y / scale;
  } else {
    scale = pixels.y / kReference.y;
    origin.x = (pixels.x - kReference.x * scale) * 0.5f;
  }
  // PollInput comes here in every frame with a display; without this exit each one would count as
  // a visual change.
  if (size == canvasSize_ && scale == pixelsPerUnit_ && origin == canvasOrigin_) return;
  canvasSize_ = size;
  pixelsPerUnit_ = scale;
  canvasOrigin_ = origin;
  for (auto& scene : scenes_) {
    for (auto& root : scene->roots_) {
      root->Rect().Invalidate();
      root->Touch();
    }
  }
  MarkVisualChange();
}

void Runtime::SetRightToLeft(bool rightToLeft) {
  if (rightToLeft == rightToLeft_) return;
  rightToLeft_ = rightToLeft;
  // Every object moves, and every label aligns anew, inactive ones included for when they show.
  VisitAll(
      [](GameObject& object) {
        object.Rect().Invalidate();
        object.Touch();
      },
      true);
  MarkVisualChange();
}

GameObject& Runtime::CreateObject(std::string name, GameObject* parent) {
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& created = *object;
  if (parent != nullptr) {
    parent->AdoptChild(std::move(object));
  } else {
    created.scene_ = &ActiveScene();
    ActiveScene().roots_.push_back(std::move(object));
  }
  created.UpdateActiveInHierarchy(parent != nullptr ? parent->activeInHierarchy_ : true);
  return created;
}

void Runtime::DontDestroyOnLoad(GameObject& object) {
  // Only roots belong to a scene's list, so the whole tree around the object moves with it.
  GameObject* root = &object;
  while (root->parent_ != nullptr) root = root->parent_;
  Scene& keep = *scenes_.back();
  if (root->scene_ == &keep) return;
  std::unique_ptr<GameObject> moved = root->DetachFromParent();
  moved->SetSceneRecursive(&keep);
  keep.roots_.push_back(std::move(moved));
}

Scene& Runtime::ReplaceScenes(std::string name) {
  // The objects go while their scene still exists. Taking the last root anew each time also
  // catches roots that an OnDestroy handler adds. The old reference is dead once the front scene
  // is replaced.
  Scene& old = ActiveScene();
  while (!old.roots_.empty()) DestroyNow(*old.roots_.back());
  scenes_.front() = std::make_unique<Scene>(std::move(name));
  MarkVisualChange();
  activeSceneChanged.Raise(ActiveScene());
  return ActiveScene();
}

// Depth first, parents before children, the active scene before the surviving objects. A destroyed
// object, or an inactive one when those are not wanted, hides its whole subtree. Sizes are read
// anew at each step, so a visitor may append children or roots, and they are visited too.
void Runtime::VisitAll(const std::function<void(GameObject&)>& visit, bool includeInactive) {
  std::function<void(GameObject&)> walk = [&](GameObject& object) {
    if (object.destroyed_ || (!includeInactive && !object.activeInHierarchy_)) return;
    visit(object);
    for (std::size_t i = 0; i < object.children_.size(); ++i) walk(*object.children_[i]);
  };
  for (auto& scene : scenes_) {
    for (std::size_t i = 0; i < scene->roots_.size(); ++i) walk(*scene->roots_[i]);
  }
}

GameObject* Runtime::FindObject(std::string_view name) {
  GameObject* found = nullptr;
  VisitAll(
      [&](GameObject& object) {
        // The walk cannot stop early, so the test for null keeps the first match.
        if (found == nullptr && object.Name() == name) found = &object;
      },
      false);
  return found;
}

void Runtime::ComponentBecameLive(Component& component) {
  // The flag is set before OnEnable, so a nested call for the same component does nothing.
  if (component.live_) return;
  component.live_ = true;
  live_.push_back(&component);
  component.OnEnable();
  // OnEnable may have switched the component off again, in which case it must not be queued. If it
  // went off and on, it is queued twice, and RunStarts skips the second entry.
  if (!component.started_ && component.live_) pendingStart_.push_back(&component);
}

void Runtime::ComponentLeftLive(Component& component) {
  if (!component.live_) return;
  component.live_ = false;
  // Entries are nulled, not erased, because ForEachLive may be walking live_ by index;
  // FlushDestroyed removes the gaps.
  std::replace(live_.begin(), live_.end(), &component, static_cast<Component*>(nullptr));
  std::replace(pendingStart_.begin(), pendingStart_.end(), &component, static_cast<Component*>(nullptr));
  component.OnDisable();
}

// The queues hold handles, so an object queued twice, or destroyed at once in the meantime, reads
// empty at the flush and is passed over.
void Runtime::Destroy(GameObject& object) { destroyQueue_.emplace_back(&object); }
void Runtime::Destroy(Component& component) { destroyComponentQueue_.emplace_back(&component); }

void Runtime::DestroyImmediate(GameObject& object) {
  if (object.destroyed_) return;
  DestroyNow(object);
}

void Runtime::DestroyImmediate(Component& component) {
  if (component.destroyed_) return;
  DestroyNow(component);
}

void Runtime::DestroyNow(Component& component) {
  if (component.live_) ComponentLeftLive(component);
  component.StopAllRoutines();
  // A component that never awoke gets no OnDestroy.
  if (component.awoken_) component.OnDestroy();
  component.destroyed_ = true;
  component.MarkDead();
  GameObject& owner = component.Owner();
  auto found = std::find_if(owner.components_.begin(), owner.components_.end(),
                            [&](const auto& c) { return c.get() == &component; });
  if (found != owner.components_.end()) {
    // The component may be running the very handler that destroys it, so its memory waits in the
    // graveyard for FlushDestroyed.
    componentGraveyard_.push_back(std::move(*found));
    owner.components_.erase(found);
  }
  owner.Touch();
}

void Runtime::DestroyNow(GameObject& object) {
  if (object.destroyed_) return;
  // The tree is made inactive while it is still whole, before any part of it is marked destroyed.
  // Children are then destroyed before this object's own components.
  object.UpdateActiveInHierarchy(false);
  object.destroyed_ = true;
  while (!object.children_.empty()) DestroyNow(*object.children_.back());
  // Last added first; the decrement inside the test makes an empty list run zero times.
  for (std::size_t i = object.components_.size(); i-- > 0;) {
    Component& component = *object.components_[i];
    component.StopAllRoutines();
    if (component.awoken_ && !component.destroyed_) component.OnDestroy();
    component.destroyed_ = true;
    component.MarkDead();
  }
  object.MarkDead();
  if (object.scene_ != nullptr || object.parent_ != nullptr) graveyard_.push_back(object.DetachFromParent());
  MarkVisualChange();
}

GameObject& Runtime::Instantiate(const GameObject& original, GameObject* parent) {
  return CloneTree(*this, original, parent);
}

void Runtime::RequestQuit() {
  if (quitRequested_) return;
  RaiseApplicationEvent(kHookQuit, true);
  quitRequested_ = true;
}

void Runtime::RaiseApplicationEvent(std::uint16_t hook, bool value) {
  // Handlers may destroy objects or change the tree, so the targets are gathered first as handles,
  // and those that died on the way are skipped.
  std::vector<Handle<Component>> targets;
  VisitAll(
      [&](GameObject& object) {
        for (Component* component : object.Components()) {
          if ((component->Type().hooks & hook) != 0) targets.emplace_back(component);
        }
      },
      false);
  for (auto& target : targets) {
    if (!target) continue;
    if (hook == kHookQuit) target->OnApplicationQuit();
    if (hook == kHookFocus) target->OnApplicationFocus(value);
    if (hook == kHookPause) target->OnApplicationPause(value);
  }
  if (hook == kHookFocus) focusChanged.Raise(value);
  if (hook == kHookPause) pauseChanged.Raise(value);
}

void Runtime::AdvanceClock() {
  double now = world_.clock->Seconds();
  // A clock that steps back counts as no time passed.
  double elapsed = std::max(0.0, now - lastClock_);
  lastClock_ = now;
  // Caps what a stall does to the game. With maximumDeltaTime 0.25 and timeScale 0.5, a 2 second
  // stall gives unscaledDeltaTime 0.25 and deltaTime 0.125, while realtimeSinceStartup still moves
  // by the full 2.
  float step = static_cast<float>(std::min<double>(elapsed, time_.maximumDeltaTime));
  ++time_.frameCount;
  time_.unscaledDeltaTime = step;
  time_.unscaledTime += step;
  time_.deltaTime = step * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.realtimeSinceStartup = now - clockStart_;
}

void Runtime::PollInput() {
  std::vector<InputEvent> events;
  if (world_.display) {
    world_.display->PollEvents(events);
    // Must come before the events are mapped, since toCanvas uses the origin and scale set here.
    // On a 1920 x 1080 window pixel x 960 becomes (960 - 656.25) / 0.5625 = 540, the canvas
    // middle.
    FitCanvas(world_.display->PixelSize());
  }
  auto toCanvas = [this](glm::vec2 pixels) { return (pixels - canvasOrigin_) / pixelsPerUnit_; };
  for (auto& event : events) {
    std::visit(
        [&](auto& e) {
          using E = std::decay_t<decltype(e)>;
          // Picks out the event types that have a position field; the others pass unchanged.
          if constexpr (requires { e.position; }) e.position = toCanvas(e.position);
          if constexpr (std::is_same_v<E, WindowEvent>) {
            if (e.change == WindowChange::FocusGained || e.change == WindowChange::FocusLost) {
              bool focused = e.change == WindowChange::FocusGained;
              // Only a real change is announced, and focused_ already holds the new value when the
              // handlers run.
              if (focused != focused_) RaiseApplicationEvent(kHookFocus, focused_ = focused);
            }
            if (e.change == WindowChange::Minimized || e.change == WindowChange::Restored) {
              bool paused = e.change == WindowChange::Minimized;
              if (paused != paused_) {
                RaiseApplicationEvent(kHookPause, paused_ = paused);
                for (auto* system : std::vector(systems_)) system->OnApplicationPause(paused);
              }
            }
            if (e.change == WindowChange::CloseRequested) RequestQuit();
            if (e.change == WindowChange::Exposed || e.change == WindowChange::Resized) MarkVisualChange();
          }
        },
        event);
  }
  input_.BeginFrame(std::move(events));
}

void Runtime::RunStarts() {
  while (!pendingStart_.empty()) {
    // Start may bring more components to life; they gather in the emptied list and get their turn
    // in the next round, before this returns.
    auto batch = std::exchange(pendingStart_, {});
    for (Component* component : batch) {
      // ComponentLeftLive cannot null entries in the batch taken out, so live_ is tested here. A
      // component skipped for that is queued again when it becomes live.
      if (component == nullptr || component->started_ || !component->live_) continue;
      // Set first, so that switching the component off and on inside Start does not queue it
      // again.
      component->started_ = true;
      component->Start();
    }
  }
}

// Calls step on the started components whose type has the hook. The count is fixed at the
// beginning, so components that become live during the pass wait for the next one; indexing is
// needed because they may reallocate live_.
template <class Step>
void Runtime::ForEachLive(std::uint16_t hook, Step step) {
  const std::size_t count = live_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = live_[i];
    if (component == nullptr || !component->started_ || (component->Type().hooks & hook) == 0) continue;
    step(*component);
  }
}

void Runtime::RunFixedSteps() {
  const float frameDelta = time_.deltaTime;
  // Catches up with game time in whole steps: with fixedDeltaTime 0.02 and time 0.05 it runs steps
  // to 0.02 and 0.04 and leaves 0.01 for later frames. The small margin absorbs rounding in the
  // sums, and a step of zero would never end the loop.
  while (time_.fixedDeltaTime > 0 && time_.fixedTime + time_.fixedDeltaTime <= time_.time + 1e-9) {
    time_.fixedTime += time_.fixedDeltaTime;
    time_.inFixedStep = true;
    // Handlers in a step read the fixed step as deltaTime; the frame's own value is put back after
    // the loop.
    time_.deltaTime = time_.fixedDeltaTime;
    ForEachLive(kHookFixedUpdate, [](Component& c) { c.FixedUpdate(); });
    routines_.ResumeAfterFixedStep();
    time_.inFixedStep = false;
    RunStarts();
  }
  time_.deltaTime = frameDelta;
}

void Runtime::Frame() {
  Scope scope(*this);
  // Earlier requests are used up by this frame; those made from here on count for the next one.
  requestedFrame_ = kNoFrameDue;
  AdvanceClock();
  PollInput();
  if (world_.http) world_.http->Poll();
  // Each phase walks a copy of the list, so a system can add or remove systems without upsetting
  // the loop.
  for (auto* system : std::vector(systems_)) system->BeforeUpdate();
  RunStarts();
  RunFixedSteps();
  RunStarts();
  ForEachLive(kHookUpdate, [](Component& c) { c.Update(); });
  routines_.ResumeAfterUpdate();
  for (auto* system : std::vector(systems_)) system->AfterUpdate();
  ForEachLive(kHookLateUpdate, [](Component& c) { c.LateUpdate(); });
  for (auto* system : std::vector(systems_)) system->Render();
  routines_.ResumeAtEndOfFrame();
  for (auto* system : std::vector(systems_)) system->EndOfFrame();
  FlushDestroyed();
}

double Runtime::SecondsUntilFrameDue() const {
  const double now = world_.clock->Seconds() - clockStart_;
  // Compares the due time with a fresh clock reading: due at 5.5 and now 5.2 leaves 0.3 seconds.
  // Work left over reports the last frame's time, which lies in the past and so becomes zero.
  return std::max(0.0, NextFrameDue() - now);
}

double Runtime::NextFrameDue() const {
  const double now = time_.realtimeSinceStartup;
  const bool workLeft =
      !pendingStart_.empty() || !destroyQueue_.empty() || !destroyComponentQueue_.empty() || TransportsBusy();
  if (workLeft) return now;
  double due = std::min(requestedFrame_, routines_.NextDue());
  for (const FrameSystem* system : systems_) due = std::min(due, system->NextFrameDue());
  return due;
}

// Replies and room messages are handed out only by frames, so while any may be on its way the game
// keeps to the frame cap.
bool Runtime::TransportsBusy() const {
  return (world_.http && world_.http->AwaitingReplies()) || (world_.rooms && world_.rooms->HasOpenLinks());
}

void Runtime::FlushDestroyed() {
  // Taking the queue out first means a component queued by these handlers waits for the next
  // frame, whose coming NextFrameDue ensures. Objects queued here still go below.
  for (auto& component : std::exchange(destroyComponentQueue_, {})) {
    if (component) DestroyNow(*component);
  }
  for (auto& object : std::exchange(destroyQueue_, {})) {
    if (object) DestroyNow(*object);
  }
  std::erase(live_, nullptr);
  // Last, since the loops above fill the graveyards and no pass over live_ is under way any more.
  graveyard_.clear();
  componentGraveyard_.clear();
}

}  // namespace engine
