/*
 * Checks that text and audio components follow the language chosen in VoxLocalization. The fixture
 * places the localization object and gives it French and German tables. A test then adds labels,
 * steps the device so their components start, changes the language and reads the label or the
 * console. English, the default, has no table here, so a label that starts before a change has
 * nothing to show.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/ui/label.h"
#include "toolkit/localization/localized_audio.h"
#include "toolkit/localization/localized_string.h"
#include "toolkit/localization/vox_localization.h"
#include "toolkit/localization/vox_string.h"
#include "toolkit/toolkit_device.h"

namespace {

using CorbelEngine::Localization::Language;
using CorbelEngine::Localization::LocalizedString;
using CorbelEngine::Localization::VoxLocalization;
using testing::Contains;

class LocalizedComponentsTest : public testing::Test {
 protected:
  LocalizedComponentsTest() {
    // The component is in place before Instance() is first read, so both tables go to this object.
    runtime.CreateObject("Localization").AddComponent<VoxLocalization>();
    VoxLocalization::Instance().AddLanguage(Language::French, {{"settings", "Réglages"}});
    VoxLocalization::Instance().AddLanguage(Language::German, {{"settings", "Einstellungen"}});
  }
  LocalizedString& Labelled(const std::string& key) {
    engine::GameObject& object = runtime.CreateObject("Title");
    // The text "unset" marks a label that localization has not written to.
    object.AddComponent<engine::ui::Label>().SetText("unset");
    auto& localized = object.AddComponent<LocalizedString>();
    // The key is set before the first device.Step(), so the component already has it when it
    // starts.
    localized.key = key;
    return localized;
  }

  // Must stay above runtime, which is a reference taken from it during initialization.
  toolkit_testing::ToolkitDevice device;
  engine::Runtime& runtime = device.runtime();
};

TEST_F(LocalizedComponentsTest, ALabelStartedBeforeAnyLanguageShowsTheFirstAndFollowsChanges) {
  LocalizedString& title = Labelled("settings");
  device.Step();  // started: English, the default, has no table, so it waits
  auto* label = title.GetComponent<engine::ui::Label>();
  EXPECT_EQ(label->Text(), "unset");
  ASSERT_TRUE(VoxLocalization::ChangeLanguage(Language::French));
  EXPECT_EQ(label->Text(), "Réglages");
  device.Step();
  VoxLocalization::ChangeLanguage(Language::German);
  EXPECT_EQ(label->Text(), "Einstellungen");
  EXPECT_EQ(std::string(CorbelEngine::Localization::VoxString("settings")), "Einstellungen");
}

TEST_F(LocalizedComponentsTest, ALabelWithoutAKeyKeepsItsOwnText) {
  LocalizedString& sign = Labelled("");
  device.Step();
  ASSERT_TRUE(VoxLocalization::ChangeLanguage(Language::French));
  EXPECT_EQ(sign.GetComponent<engine::ui::Label>()->Text(), "unset");
}

TEST_F(LocalizedComponentsTest, DestroyedLabelsAreDroppedAndTheEventStillRaised) {
  LocalizedString& gone = Labelled("settings");
  LocalizedString& kept = Labelled("settings");
  device.Step();
  // The label goes away after it has started, so the language change below has to pass over it and
  // still reach the other one.
  runtime.DestroyImmediate(gone.Owner());
  int raised = 0;
  const auto counted = VoxLocalization::onLanguageChanged().Subscribe([&raised] { ++raised; });
  ASSERT_TRUE(VoxLocalization::ChangeLanguage(Language::German));
  EXPECT_EQ(kept.GetComponent<engine::ui::Label>()->Text(), "Einstellungen");
  EXPECT_EQ(raised, 1);
}

TEST_F(LocalizedComponentsTest, AMissingLabelIsReportedAndAMissingClipNamesItsKey) {
  engine::GameObject& bare = runtime.CreateObject("Bare");
  bare.AddComponent<LocalizedString>().key = "settings";
  device.Step();
  EXPECT_THAT(device.ConsoleTexts(), Contains(testing::HasSubstr("Bare has no TextMeshPro label")));
  VoxLocalization::ChangeLanguage(Language::French);
  auto& audio = runtime.CreateObject("Voice").AddComponent<CorbelEngine::Localization::LocalizedAudio>();
  audio.Play();
  // A plain string inside Contains must equal a whole console entry, spaces included, while
  // HasSubstr above accepts a part of one.
  EXPECT_THAT(device.ConsoleTexts(), Contains("This audio key is null"));
  audio.key = "hello";
  audio.Play();
  EXPECT_THAT(device.ConsoleTexts(), Contains("There is not localized audio with the  keyhello"));
}

}  // namespace
