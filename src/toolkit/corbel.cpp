#include "toolkit/corbel.h"

#include "engine/core/engine.h"

namespace CorbelEngine {
namespace {

struct SceneChangeEvent {
  engine::Event<> event;
};

}  // namespace

engine::Event<>& Corbel::onSceneChanged() { return engine::Runtime::Current().Local<SceneChangeEvent>().event; }

void Corbel::Begin() {
  if (mIsStarted) {
    return;
  }
  clearOnSceneChanged_ = onSceneChanged().Subscribe([] { Clear(); });
  mInterpolationManager = {};
  StopAllRoutines();
  Owner().SetName(toolkit::Format("<---[Corbel Engine] version {0}--->", Version));
  mIsPaused = false;
  mIsStarted = true;
}

bool Corbel::IsOnPause() { return IsPaused() || engine::Runtime::Current().GetTime().timeScale == 0; }

void Corbel::SetPaused(bool paused, const Action& then) {
  mIsPaused = paused;
  GetRuntime().SetTimeScale(paused ? 0 : 1);
  then();
}

void Corbel::AddPauseListener(engine::ui::Button& button, Action onPauseIn, Action onPauseOut) {
  Corbel& hub = Instance();
  hub.pauseListeners_.push_back(button.OnClick().Subscribe(
      [hub = engine::Handle<Corbel>(&hub), in = std::move(onPauseIn), out = std::move(onPauseOut)] {
        if (hub) {
          const bool pausing = !hub->mIsPaused;
          hub->SetPaused(pausing, pausing ? in : out);
        }
      }));
}

void Corbel::AddPauseListener(engine::ui::Button& pauseBtn, engine::ui::Button& resumeBtn, Action onPauseIn,
                              Action onPauseOut) {
  Corbel& hub = Instance();
  const engine::Handle<Corbel> handle(&hub);
  const engine::Handle<engine::GameObject> pauseObject(&pauseBtn.Owner());
  hub.pauseListeners_.push_back(pauseBtn.OnClick().Subscribe([handle, pauseObject, in = std::move(onPauseIn)] {
    if (handle) {
      handle->SetPaused(true, in);
    }
    if (pauseObject) {
      pauseObject->SetActive(false);
    }
  }));
  hub.pauseListeners_.push_back(resumeBtn.OnClick().Subscribe([handle, pauseObject, out = std::move(onPauseOut)] {
    if (handle) {
      handle->SetPaused(false, out);
    }
    if (pauseObject) {
      pauseObject->SetActive(true);
    }
  }));
}

}  // namespace CorbelEngine
