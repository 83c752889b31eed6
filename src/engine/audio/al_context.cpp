/*
 * Opens a sound device with one context and looks up the optional extensions for thread-local
 * contexts, device pausing and float samples. The scope object makes the context current and puts
 * the previous one back when it ends. Both go through a pair of helpers that use the thread-local
 * calls where available and the process-wide ones otherwise.
 */
#include "engine/audio/al_context.h"

#include <AL/al.h>
#include <AL/efx.h>

namespace engine::audio {

namespace {

std::string DeviceLabel(const std::string& deviceName) {
  return deviceName.empty() ? std::string("the default sound device") : "sound device \"" + deviceName + "\"";
}

// No effect is ever used, yet each send a voice could have costs every one of the mixer's voices its
// own filters and gains: most of a MiB per device with the two there would be.
constexpr ALCint kAttributes[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};

template <typename Function>
Function ContextFunction(ALCdevice* device, const char* name) {
  return reinterpret_cast<Function>(alcGetProcAddress(device, name));
}

}  // namespace

std::unique_ptr<AlContext> AlContext::Open(const std::string& deviceName, std::string& reason) {
  // A null name asks OpenAL for its default device.
  ALCdevice* device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
  if (device == nullptr) {
    reason = DeviceLabel(deviceName) + " cannot be opened";
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, kAttributes);
  if (context == nullptr) {
    reason = "no sound context can be made on " + DeviceLabel(deviceName);
    alcCloseDevice(device);
    return nullptr;
  }
  return std::unique_ptr<AlContext>(new AlContext(device, context));
}

AlContext::AlContext(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
  if (alcIsExtensionPresent(device_, "ALC_EXT_thread_local_context") == ALC_TRUE) {
    setThreadContext_ = ContextFunction<PFNALCSETTHREADCONTEXTPROC>(device_, "alcSetThreadContext");
    getThreadContext_ = ContextFunction<PFNALCGETTHREADCONTEXTPROC>(device_, "alcGetThreadContext");
    // The two functions are used together or not at all. CurrentContext and MakeCurrent test only
    // the setter, so clearing it sends both to the process-wide calls.
    if (setThreadContext_ == nullptr || getThreadContext_ == nullptr) setThreadContext_ = nullptr;
  }
  if (alcIsExtensionPresent(device_, "ALC_SOFT_pause_device") == ALC_TRUE) {
    pauseDevice_ = ContextFunction<LPALCDEVICEPAUSESOFT>(device_, "alcDevicePauseSOFT");
    resumeDevice_ = ContextFunction<LPALCDEVICERESUMESOFT>(device_, "alcDeviceResumeSOFT");
    // As above, pauseDevice_ alone tells SetDevicePaused whether pausing works.
    if (pauseDevice_ == nullptr || resumeDevice_ == nullptr) pauseDevice_ = nullptr;
  }
  // alIsExtensionPresent asks the current context, so ours has to be current here. The scope
  // relies on the thread context functions, which must be settled before it.
  const Current current(*this);
  floatSamples_ = alIsExtensionPresent("AL_EXT_FLOAT32") == AL_TRUE;
}

void AlContext::SetDevicePaused(bool paused) {
  if (pauseDevice_ == nullptr || paused == devicePaused_) return;
  devicePaused_ = paused;
  if (paused) {
    pauseDevice_(device_);
  } else {
    resumeDevice_(device_);
  }
}

AlContext::~AlContext() {
  // A context must not be current when it is destroyed. With the thread-local extension the first
  // line releases it from this thread, and the second covers it being current for the process. The
  // device closes last because the context belongs to it.
  if (CurrentContext() == context_) MakeCurrent(nullptr);
  if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

ALCcontext* AlContext::CurrentContext() const {
  return setThreadContext_ != nullptr ? getThreadContext_() : alcGetCurrentContext();
}

void AlContext::MakeCurrent(ALCcontext* context) const {
  if (setThreadContext_ != nullptr) {
    setThreadContext_(context);
  } else {
    alcMakeContextCurrent(context);
  }
}

AlContext::Current::Current(const AlContext& owner) : owner_(owner), previous_(owner.CurrentContext()) {
  // Switches only when another context was current, so a scope nested in one for the same owner
  // changes nothing, and its end leaves the outer scope's context in place.
  if (previous_ != owner_.context_) owner_.MakeCurrent(owner_.context_);
}

AlContext::Current::~Current() {
  if (previous_ != owner_.context_) owner_.MakeCurrent(previous_);
}

}  // namespace engine::audio
