#pragma once

#include <string>
#include <string_view>

#include "engine/assets/audio_clip.h"
#include "engine/core/engine.h"

namespace CorbelEngine {

// Actions for controls to call: quit, open a link or the app's store page, play a sound.
class Helper : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "Helper";
  static void Describe(engine::TypeBuilder<Helper>& t) {
    t.Handler("Quit", &Helper::Quit)
        .Handler("OpenUrl", &Helper::OpenUrl)
        .Handler("OpenAndroidMarketUrl", &Helper::OpenAndroidMarketUrl);
  }

  // The store's page of an app, by its package id.
  static std::string StorePageOf(std::string_view packageName);

  void Quit();
  void OpenUrl(std::string url);
  void OpenAndroidMarketUrl(std::string packageName);
  // On the toolkit sound manager's effect channel, only while effects are on.
  void PlaySound(engine::AudioClipRef clip);
};

}  // namespace CorbelEngine
