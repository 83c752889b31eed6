#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset_fields.h"
#include "engine/core/type_builder.h"
#include "toolkit/key_value.h"
#include "toolkit/localization/language.h"

namespace CorbelEngine::Localization {

// One language's table of texts, audio clips and sprites. A key may stand twice; lookups and updates
// see only its first entry.
class LocalizedLanguage {
 public:
  LocalizedLanguage() = default;
  explicit LocalizedLanguage(std::vector<StringKV> strings) : m_localizedStrings(std::move(strings)) {}

  static void Describe(engine::RecordBuilder<LocalizedLanguage>& r) {
    r.Field("language", &LocalizedLanguage::m_language)
        .Field("strings", &LocalizedLanguage::m_localizedStrings)
        .Field("audio", &LocalizedLanguage::m_localizedAudio)
        .Field("sprites", &LocalizedLanguage::m_localizedSprites);
  }

  Localization::Language Language() const { return m_language; }
  // Loads the flag ("flags/<name>_flag") first; a missing flag leaves it empty.
  void SetLanguage(Localization::Language language);
  // Taken from the language on first read and kept.
  const std::string& LanguageName();
  const std::string& LanguageCode();
  const engine::SpriteRef& Flag() const { return m_flag; }

  std::vector<StringKV>& LocalizedStrings() { return m_localizedStrings; }
  const std::vector<StringKV>& LocalizedStrings() const { return m_localizedStrings; }
  void SetLocalizedStrings(std::vector<StringKV> strings) { m_localizedStrings = std::move(strings); }
  std::vector<AudioClipKV>& LocalizedAudio() { return m_localizedAudio; }
  void SetLocalizedAudio(std::vector<AudioClipKV> audio) { m_localizedAudio = std::move(audio); }
  std::vector<SpriteKV>& LocalizedSprites() { return m_localizedSprites; }
  void SetLocalizedSprites(std::vector<SpriteKV> sprites) { m_localizedSprites = std::move(sprites); }

  // Empty when the key is absent; shaped for right-to-left display when asked and the table is Arabic.
  std::string GetString(std::string_view key, bool bApplyArabicFix) const;
  void SetString(std::string_view key, std::string value);
  engine::AudioClipRef GetAudio(std::string_view key) const;
  void SetAudio(std::string_view key, engine::AudioClipRef clip);
  engine::SpriteRef GetSprite(std::string_view key) const;
  void SetSprite(std::string_view key, engine::SpriteRef sprite);

  void UpdateTranslationProgress(int totalSteps);
  std::string ToString() const { return std::string(Localization::LanguageName(m_language)); }

  int translationStep = 0;
  bool isExpanded = false;
  bool isBeingAutoTranslated = false;
  float translationProgress = 0;

 private:
  engine::SpriteRef m_flag;
  Localization::Language m_language = Localization::Language::English;
  std::vector<StringKV> m_localizedStrings;
  std::vector<AudioClipKV> m_localizedAudio;
  std::vector<SpriteKV> m_localizedSprites;
  std::optional<std::string> m_languageName;
  std::optional<std::string> m_languageCode;
};

}  // namespace CorbelEngine::Localization
