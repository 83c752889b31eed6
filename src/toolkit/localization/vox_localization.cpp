/*
 * Runs the localization singleton: it finds or instantiates the component, selects a language
 * table and serves texts, clips and sprites from it. Each lookup first goes through
 * LoadIfNotInScene, so callers need no setup call. ChangeLanguage is the one place that sets the
 * current table, and it then refreshes the registered labels and sprites, whose lookups come back
 * into this code. The instance handle and the change event are kept per runtime.
 */
#include "toolkit/localization/vox_localization.h"

#include <algorithm>

#include "engine/prefs/preferences.h"
#include "engine/scene/scene_library.h"
#include "platform/text/arabic_shaper.h"
#include "toolkit/corbel.h"
#include "toolkit/localization/localized_sprite.h"
#include "toolkit/localization/localized_string.h"

namespace CorbelEngine::Localization {
namespace {

struct LocalizationStatics {
  engine::Handle<VoxLocalization> instanceReference;
  engine::Event<> onLanguageChanged;
};

LocalizationStatics& Statics() { return engine::Runtime::Current().Local<LocalizationStatics>(); }

template <class... Args>
void LogError(std::string_view message, const Args&... args) {
  // The context is the singleton's object, which reading it creates when none exists yet.
  engine::GameObject& context = VoxLocalization::Instance().Owner();
  Utils::Debugger::LogError(message, context, args...);
}

}  // namespace

engine::Event<>& VoxLocalization::onLanguageChanged() { return Statics().onLanguageChanged; }

VoxLocalization* VoxLocalization::InstanceReference() { return Statics().instanceReference.Get(); }

// True means a current table exists, which the lookups below rely on when they dereference
// m_currentLanguage. A component placed in the scene is preferred; the prefab is used only when
// none is found.
bool VoxLocalization::LoadIfNotInScene() {
  auto& statics = Statics();
  if (!statics.instanceReference) {
    statics.instanceReference = engine::Runtime::Current().FindObjectOfType<VoxLocalization>();
  }
  if (VoxLocalization* placed = statics.instanceReference.Get()) {
    // Also true after a failed ChangeLanguage, which clears the table; the next lookup then
    // returns to the default language.
    if (!placed->m_currentLanguage) {
      ChangeLanguage(placed->DefaultLanguage());
    }
    if (placed->m_currentLanguage) {
      return true;
    }
    LogError("{0} language is not register in VoxLocalization !", LanguageName(placed->m_defaultLanguage));
    return false;
  }
  return LoadFromTemplate();
}

bool VoxLocalization::LoadFromTemplate() {
  auto& runtime = engine::Runtime::Current();
  std::string missing;
  if (runtime.Local<engine::SceneLibrary>().Instantiate(PrefabName, nullptr, {}, &missing) == nullptr) {
    LogError("There is not VoxLocalization prefab in resources folders ! ");
    return false;
  }
  VoxLocalization& made = Instance();
  // Recorded before ChangeLanguage, whose refreshes call LoadIfNotInScene again and must find this
  // instance.
  Statics().instanceReference = &made;
  if (made.LanguageCount() == 0) {
    LogError("VoxLocalization is not Setup ! ");
    return false;
  }
  if (!ChangeLanguage(made.DefaultLanguage())) {
    LogError("{0} language is not register in VoxLocalization !", LanguageName(made.m_defaultLanguage));
    return false;
  }
  return true;
}

// More than a getter: it reads the preference on each call and updates m_defaultLanguage, which
// the error messages print afterwards.
Language VoxLocalization::DefaultLanguage() {
  const std::string stored =
      GetRuntime().Local<engine::Preferences>().GetString(DefaultLanguagePreferenceKey, "English");
  // The system never stores anything but a language name; anything else means the default, English.
  m_defaultLanguage = ParseLanguage(stored).value_or(Language::English);
  return m_defaultLanguage;
}

bool VoxLocalization::ChangeLanguage(Language language) {
  VoxLocalization& self = Instance();
  const auto& tables = self.m_languages;
  const auto found = std::find_if(tables.begin(), tables.end(),
                                  [language](const auto& table) { return table.Language() == language; });
  if (found == tables.end()) {
    // An unregistered language leaves no current table rather than the previous one, and nobody is
    // notified.
    self.m_currentLanguage.reset();
    return false;
  }
  // A copy, so later edits to m_languages show only after the next ChangeLanguage. It must be set
  // before the refreshes below, because their lookups would otherwise find no table and start
  // another language change.
  self.m_currentLanguage = std::make_shared<const LocalizedLanguage>(*found);
  self.m_isInitialized = true;
  // An Arabic reader reads the screens from the right as well.
  self.GetRuntime().SetRightToLeft(language == Language::Arabic);
  self.GetRuntime().Local<engine::Preferences>().SetString(ApplicationLanguagePreferenceKey, LanguageName(language));
  // Labels and sprites go first, so subscribers to the event find them already in the new
  // language.
  LocalizedString::OnLanguageChanged();
  LocalizedSprite::OnLanguageChanged();
  onLanguageChanged().Raise();
  return true;
}

std::string VoxLocalization::GetValueOf(std::string_view name, bool bApplyArabicFix) {
  if (!LoadIfNotInScene()) {
    LogError("Vox Localization is not initialized !");
    return {};
  }
  return Instance().m_currentLanguage->GetString(name, bApplyArabicFix);
}

std::string VoxLocalization::GetFormatedValueOf(std::string_view key, std::span<const toolkit::FormatArg> data) {
  LoadIfNotInScene();
  // Fetched unshaped, so Format sees the placeholders intact and the inserted values are shaped
  // together with the text. An absent key and an empty text both end in an empty result.
  const std::string text = GetValueOf(key, false);
  if (text.empty()) {
    return {};
  }
  std::string formatted = toolkit::Format(text, data);
  const auto& current = Instance().m_currentLanguage;
  if (current && current->Language() == Language::Arabic) {
    return platform::text::ShapeArabic(formatted);
  }
  return formatted;
}

engine::AudioClipRef VoxLocalization::GetAudio(std::string_view name) {
  if (!LoadIfNotInScene()) {
    LogError("VoxLocalization is not initialized !");
    return nullptr;
  }
  return Instance().m_currentLanguage->GetAudio(name);
}

engine::SpriteRef VoxLocalization::GetSprite(std::string_view name) {
  if (!LoadIfNotInScene()) {
    LogError("VoxLocalization is not initialized !");
    return nullptr;
  }
  return Instance().m_currentLanguage->GetSprite(name);
}

// English also stands for a failed load, so the result alone does not show that a table is
// current.
Language VoxLocalization::CurrentLanguage() {
  return LoadIfNotInScene() ? Instance().m_currentLanguage->Language() : Language::English;
}

// Only schedules the load of the configured scene; without a scene name it logs an error and does
// nothing else.
void VoxLocalization::LoadNextLevel() {
  VoxLocalization& self = Instance();
  if (self.m_nextScene.empty()) {
    LogError("There is no specifed scene to load");
    return;
  }
  Corbel::LoadLevelAfterDelay(self.m_nextScene, static_cast<float>(self.m_loadSceneDelay));
}

}  // namespace CorbelEngine::Localization
