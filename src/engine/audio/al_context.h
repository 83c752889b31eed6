#pragma once

#include <AL/alc.h>
#include <AL/alext.h>

#include <memory>
#include <string>

namespace engine::audio {

// One sound device with a context of its own. Several runtimes in one process each open one, so no
// context is left current: every use goes through a `Current` scope that restores what was before.
class AlContext {
 public:
  // None when the device or its context cannot be made; `reason` then says why.
  static std::unique_ptr<AlContext> Open(const std::string& deviceName, std::string& reason);
  ~AlContext();
  AlContext(const AlContext&) = delete;
  AlContext& operator=(const AlContext&) = delete;

  class Current {
   public:
    explicit Current(const AlContext& owner);
    ~Current();
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

   private:
    const AlContext& owner_;
    ALCcontext* previous_;
  };

  bool HasFloatSamples() const { return floatSamples_; }
  // A paused device mixes nothing and its thread sleeps; sources keep their state. Does nothing where
  // the device cannot pause.
  void SetDevicePaused(bool paused);

 private:
  AlContext(ALCdevice* device, ALCcontext* context);

  ALCcontext* CurrentContext() const;
  void MakeCurrent(ALCcontext* context) const;

  ALCdevice* device_;
  ALCcontext* context_;
  // Only with the thread-local extension does making our context current leave other threads' alone.
  PFNALCSETTHREADCONTEXTPROC setThreadContext_ = nullptr;
  PFNALCGETTHREADCONTEXTPROC getThreadContext_ = nullptr;
  bool floatSamples_ = false;
  LPALCDEVICEPAUSESOFT pauseDevice_ = nullptr;
  LPALCDEVICERESUMESOFT resumeDevice_ = nullptr;
  bool devicePaused_ = false;
};

}  // namespace engine::audio
