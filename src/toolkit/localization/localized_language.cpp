/*
 * Implements one language's table of texts, clips and sprites. The three kinds share two template
 * helpers, one that finds the first entry of a key and one that updates or appends it, so they
 * treat duplicates and absent keys alike. Reading an absent key gives an empty string or a null
 * reference and adds nothing.
 */
#include "toolkit/localization/localized_language.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/resources.h"
#include "engine/core/runtime.h"
#include "platform/text/arabic_shaper.h"
#include "toolkit/localization/locale.h"
#include "toolkit/text/composite_format.h"

namespace CorbelEngine::Localization {
namespace {

// The pointer leads into the vector, so it is good only until the vector changes; callers here
// read it at once.
template <class V>
const KeyValue<V>* FirstWithKey(const std::vector<KeyValue<V>>& entries, std::string_view key) {
  const auto found =
      std::find_if(entries.begin(), entries.end(), [key](const auto& entry) { return entry.Key() == key; });
  return found == entries.end() ? nullptr : &*found;
}

// Keeps one entry per key when the key is new or single; with duplicates only the first changes,
// the one FirstWithKey reads.
template <class V>
void SetFirstWithKey(std::vector<KeyValue<V>>& entries, std::string_view key, V value) {
  const auto found =
      std::find_if(entries.begin(), entries.end(), [key](const auto& entry) { return entry.Key() == key; });
  if (found == entries.end()) {
    entries.emplace_back(std::string(key), std::move(value));
  } else {
    found->SetValue(std::move(value));
  }
}

}  // namespace

void LocalizedLanguage::SetLanguage(Localization::Language language) {
  std::string path = toolkit::Format("Flags/{0}_FLAG", Localization::LanguageName(language));
  // The whole path is lowered, folder included: Arabic gives "Flags/Arabic_FLAG", then
  // "flags/arabic_flag". The unsigned char parameter matters because std::tolower is undefined for
  // negative values.
  std::transform(path.begin(), path.end(), path.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // Receives the report of a missing sprite, which is dropped here, as a language may go without a
  // flag.
  std::string missing;
  m_flag = engine::Runtime::Current().Local<engine::Resources>().Sprite(path, &missing);
  m_language = language;
}

const std::string& LocalizedLanguage::LanguageName() {
  if (!m_languageName) {
    m_languageName = std::string(Localization::LanguageName(m_language));
  }
  return *m_languageName;
}

const std::string& LocalizedLanguage::LanguageCode() {
  if (!m_languageCode) {
    m_languageCode = std::string(LanguageExtensions::Code(m_language));
  }
  return *m_languageCode;
}

std::string LocalizedLanguage::GetString(std::string_view key, bool bApplyArabicFix) const {
  const StringKV* entry = FirstWithKey(m_localizedStrings, key);
  if (entry == nullptr) {
    return {};
  }
  // Shaping is applied to the returned copy, so the stored text stays as written.
  if (bApplyArabicFix && m_language == Localization::Language::Arabic) {
    return platform::text::ShapeArabic(entry->Value());
  }
  return entry->Value();
}

void LocalizedLanguage::SetString(std::string_view key, std::string value) {
  SetFirstWithKey(m_localizedStrings, key, std::move(value));
}

engine::AudioClipRef LocalizedLanguage::GetAudio(std::string_view key) const {
  const AudioClipKV* entry = FirstWithKey(m_localizedAudio, key);
  return entry == nullptr ? nullptr : entry->Value();
}

void LocalizedLanguage::SetAudio(std::string_view key, engine::AudioClipRef clip) {
  SetFirstWithKey(m_localizedAudio, key, std::move(clip));
}

engine::SpriteRef LocalizedLanguage::GetSprite(std::string_view key) const {
  const SpriteKV* entry = FirstWithKey(m_localizedSprites, key);
  return entry == nullptr ? nullptr : entry->Value();
}

void LocalizedLanguage::SetSprite(std::string_view key, engine::SpriteRef sprite) {
  SetFirstWithKey(m_localizedSprites, key, std::move(sprite));
}

// Counts one finished step. With totalSteps 4 the first call gives 0.25 and the third 0.75; the
// fourth ends the translation and sets progress back to 0, so 1 is not left behind.
void LocalizedLanguage::UpdateTranslationProgress(int totalSteps) {
  ++translationStep;
  translationProgress = static_cast<float>(translationStep) / static_cast<float>(totalSteps);
  if (translationStep >= totalSteps) {
    isBeingAutoTranslated = false;
    translationProgress = 0;
  }
}

}  // namespace CorbelEngine::Localization
