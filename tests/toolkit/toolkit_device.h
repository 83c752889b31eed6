#pragma once

#include <string>
#include <vector>

#include "engine/assets/console.h"
#include "engine/core/runtime.h"
#include "support/test_device.h"
#include "toolkit/editor_host.h"

namespace toolkit_testing {

// A current test device that counts as an editor, so the toolkit's log reaches the console.
class ToolkitDevice : public testing_support::TestDevice {
 public:
  ToolkitDevice() : scope_(runtime()) { CorbelEngine::EditorHost::Current().isEditor = true; }

  std::vector<std::string> ConsoleTexts() {
    std::vector<std::string> texts;
    for (const auto& entry : runtime().Local<engine::Console>().Entries()) {
      texts.push_back(entry.text);
    }
    return texts;
  }

 private:
  engine::Runtime::Scope scope_;
};

}  // namespace toolkit_testing
