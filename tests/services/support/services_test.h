#pragma once

#include <string>
#include <utility>
#include <vector>

#include "toolbox/support/toolbox_device.h"
#include "toolkit/localization/vox_localization.h"

namespace services_testing {

// A current test device whose log keeps every level, with English texts for the keys a test names.
class ServicesTest : public toolbox_testing::ToolboxTest {
 protected:
  using Localization = CorbelEngine::Localization::VoxLocalization;

  void AddEnglish(const std::vector<std::pair<std::string, std::string>>& texts) {
    if (Localization::InstanceReference() == nullptr)
      device.runtime().CreateObject("Localization").AddComponent<Localization>();
    Localization::Instance().AddLanguage(CorbelEngine::Localization::Language::English, texts);
    Localization::ChangeLanguage(CorbelEngine::Localization::Language::English);
  }
};

}  // namespace services_testing
