#pragma once

#include <string>
#include <string_view>

#include "engine/core/engine.h"

namespace Kestrune::Tumbleyard {

// Opens the phone's share sheet with a message, a subject and, when named, a screenshot of the
// screen. One instance serves the whole game.
class NativeShare : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "NativeShare";
  static void Describe(engine::TypeBuilder<NativeShare>& /*type*/) {}

  // The registered one, else the first in the scene, else a new object named "NativeShare".
  static NativeShare& Instance();

  // A share already waiting for its screenshot opens nothing new, but shows these texts.
  void Share(std::string aShareMessage, std::string aShareSubject, std::string aChooserText,
             std::string aScreenshotName);
  bool IsProcessing() const;

 private:
  std::string _shareSubject;
  std::string _shareMessage;
  std::string _chooserText = "screenshot.png";
  std::string _screenshotName = "screenshot.png";
};

}  // namespace Kestrune::Tumbleyard
