#pragma once

#include <atomic>
#include <string>

#include "engine/core/event.h"

namespace engine {

// A scene loading in the background. Progress runs from 0 to 0.9 while the file is read, expanded
// and its pictures and sounds decoded off the main thread; the objects are made in a later frame,
// and then the load is done at 1. `completed` is raised on the main thread.
class SceneLoad {
 public:
  explicit SceneLoad(std::string sceneName) : sceneName_(std::move(sceneName)) {}

  const std::string& SceneName() const { return sceneName_; }
  float Progress() const { return progress_.load(); }
  bool IsDone() const { return done_; }
  bool Succeeded() const { return done_ && error_.empty(); }
  const std::string& Error() const { return error_; }

  Event<SceneLoad&> completed;

 private:
  friend class SceneLibrary;
  std::string sceneName_;
  std::atomic<float> progress_{0};
  bool done_ = false;
  std::string error_;
};

}  // namespace engine
