/*
 * Declares the singleton through which text, audio clips and sprites are fetched by key. Its
 * static calls serve callers that need a value or a language change, while the instance methods
 * edit the list of tables and the three lists of keys. The tables and the current language are
 * held apart, so an edit to m_languages does not reach the copy behind m_currentLanguage. The key
 * lists are what Validate prunes the tables against, so they have to be filled before it runs.
 */
#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "toolkit/localization/language.h"
#include "toolkit/localization/localized_language.h"
#include "toolkit/singleton.h"
#include "toolkit/text/composite_format.h"

namespace CorbelEngine::Localization {

// Key/text pairs in the order they were read.
using LocalizedItems = std::vector<std::pair<std::string, std::string>>;

// The language tables of the device, one of them current, and lookups by key in it. The tables come with
// the object (placed in a scene or made from the "VoxLocalizationPrefab" template) or are added later.
// Empty texts stand for missing ones.
class VoxLocalization : public DesignPatterns::Singleton<VoxLocalization> {
 public:
  static constexpr std::string_view kTypeName = "VoxLocalization";
  static constexpr std::string_view kFullTypeName = "CorbelEngine.Localization.VoxLocalization";
  static constexpr std::string_view ApplicationLanguagePreferenceKey = "___APPLICATION_LANGUAGE___";
  static constexpr std::string_view DefaultLanguagePreferenceKey = "___DEFAULT_LANGUAGE_PREF___";
  static constexpr std::string_view PrefabName = "VoxLocalizationPrefab";
  static constexpr std::string_view PrefabPath = "Assets/CorbelEngine/Gen/Resources/VoxLocalizationPrefab.prefab";
  static constexpr std::string_view LanguagePaths = "CorbelEngine/Gen/Xml/Vox Localization/{0}/strings.xml";

  static void Describe(engine::TypeBuilder<VoxLocalization>& t) {
    // The current table, the default language and the initialized flag are not described here, so
    // they are run-time state and no part of the described data.
    t.Field("languages", &VoxLocalization::m_languages)
        .Field("nextScene", &VoxLocalization::m_nextScene)
        .Field("loadSceneDelay", &VoxLocalization::m_loadSceneDelay)
        .Field("stringKeys", &VoxLocalization::m_stringKeys)
        .Field("audiosKeys", &VoxLocalization::m_audiosKeys)
        .Field("spriteKeys", &VoxLocalization::m_spriteKeys);
  }

  static std::string GetValueOf(std::string_view name, bool bApplyArabicFix);
  static std::string GetFormatedValueOf(std::string_view key, std::span<const toolkit::FormatArg> data);
  template <class... Args>
  requires(std::constructible_from<toolkit::FormatArg, const Args&>&&...) static std::string
      GetFormatedValueOf(std::string_view key, const Args&... data) {
    // The array lives until the call below returns, which keeps the span valid throughout. Two
    // arguments give a list of two entries, and none gives an empty span.
    const std::array<toolkit::FormatArg, sizeof...(Args)> list{toolkit::FormatArg(data)...};
    // The explicit span type picks the non-template overload; passing the array itself could not
    // match that overload better than this template.
    return GetFormatedValueOf(key, std::span<const toolkit::FormatArg>(list));
  }
  static engine::AudioClipRef GetAudio(std::string_view name);
  static engine::SpriteRef GetSprite(std::string_view name);
  static bool ChangeLanguage(Language language);
  static bool LoadIfNotInScene();
  static void LoadNextLevel();
  static bool IsInitialized() { return Instance().m_isInitialized; }
  static Language CurrentLanguage();
  static engine::Event<>& onLanguageChanged();
  static VoxLocalization* InstanceReference();

  bool AddLanguage(Language a_Language, const LocalizedItems& a_LocalizedItems);
  // Appends without looking for a table of the same language, so a duplicate can arise here where
  // the other overload would replace the first match.
  void AddLanguage(LocalizedLanguage table) { Languages().push_back(std::move(table)); }
  // Hands out the live list. References into it may dangle after a later AddLanguage, which can
  // erase and reallocate.
  std::vector<LocalizedLanguage>& LocalizedLanguages() { return Languages(); }
  void SetLocalizedLanguages(std::vector<LocalizedLanguage> languages) { m_languages = std::move(languages); }
  Language DefaultLanguage();
  int LanguageCount() const { return static_cast<int>(m_languages.size()); }
  bool HasLanguage(Language language) const;

  void ReplaceLocalizedLanguage(const LocalizedLanguage& table);
  void Validate();
  // Edits through this reference change what Validate keeps: with an empty list it removes every
  // string entry from every table.
  std::vector<std::string>& StringKeys() { return m_stringKeys; }
  std::vector<std::string>& AudioKeys() { return m_audiosKeys; }
  std::vector<std::string>& SpriteKeys() { return m_spriteKeys; }
  std::map<std::string, std::vector<std::string>> Keys() const;
  // The count of keys, so the end is exclusive: with 5 keys this returns 5 and the valid indexes
  // are 0 to 4.
  int GetStringMaxRange() const { return static_cast<int>(m_stringKeys.size()); }
  int GetAudioMaxRange() const { return static_cast<int>(m_audiosKeys.size()); }
  int GetSpriteMaxRange() const { return static_cast<int>(m_spriteKeys.size()); }

 private:
  std::vector<LocalizedLanguage>& Languages() { return m_languages; }
  bool SelectDefaultLanguage();
  static bool LoadFromTemplate();

  // A copy: a table replaced by AddLanguage stays current until the next change.
  std::shared_ptr<const LocalizedLanguage> m_currentLanguage;
  Language m_defaultLanguage = Language::English;
  bool m_isInitialized = false;
  std::string m_nextScene;
  int m_loadSceneDelay = 3;
  std::vector<LocalizedLanguage> m_languages;
  std::vector<std::string> m_stringKeys;
  std::vector<std::string> m_audiosKeys;
  std::vector<std::string> m_spriteKeys;
};

}  // namespace CorbelEngine::Localization
