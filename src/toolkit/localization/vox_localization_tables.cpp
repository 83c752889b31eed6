/*
 * Edits the registered tables without touching the current one. AddLanguage swaps a whole table
 * and moves it to the end, while ReplaceLocalizedLanguage keeps the table's place and exchanges
 * only its strings. Validate drops the entries whose keys are no longer listed.
 */
#include <algorithm>

#include "toolkit/localization/vox_localization.h"

namespace CorbelEngine::Localization {

bool VoxLocalization::AddLanguage(Language a_Language, const LocalizedItems& a_LocalizedItems) {
  LocalizedLanguage table;
  table.SetLanguage(a_Language);
  std::vector<StringKV> strings;
  strings.reserve(a_LocalizedItems.size());
  for (const auto& [key, text] : a_LocalizedItems) {
    strings.emplace_back(key, text);
  }
  table.SetLocalizedStrings(std::move(strings));
  // Only strings were filled in above, so audio and sprites of a replaced table go with it. Adding
  // A to [A, B, C] gives [B, C, A].
  auto& tables = Languages();
  const auto previous = std::find_if(tables.begin(), tables.end(), [&table](LocalizedLanguage& registered) {
    return registered.LanguageName() == table.LanguageName();
  });
  if (previous != tables.end()) {
    tables.erase(previous);
  }
  tables.push_back(std::move(table));
  return true;
}

bool VoxLocalization::HasLanguage(Language language) const {
  return std::any_of(m_languages.begin(), m_languages.end(),
                     [language](const auto& table) { return table.Language() == language; });
}

// Every table of that language gets the strings and keeps its audio and sprites; without a match
// the whole table is copied in.
void VoxLocalization::ReplaceLocalizedLanguage(const LocalizedLanguage& table) {
  bool matched = false;
  for (auto& registered : m_languages) {
    if (registered.Language() == table.Language()) {
      registered.SetLocalizedStrings(table.LocalizedStrings());
      matched = true;
    }
  }
  if (!matched) {
    m_languages.push_back(table);
  }
}

void VoxLocalization::Validate() {
  // With the key list [a], entries a and b are cut down to a. The search is linear for each entry.
  const auto keep = [](auto& entries, const std::vector<std::string>& keys) {
    std::erase_if(
        entries, [&keys](const auto& entry) { return std::find(keys.begin(), keys.end(), entry.Key()) == keys.end(); });
  };
  for (auto& table : m_languages) {
    keep(table.LocalizedAudio(), m_audiosKeys);
    keep(table.LocalizedStrings(), m_stringKeys);
    keep(table.LocalizedSprites(), m_spriteKeys);
  }
}

std::map<std::string, std::vector<std::string>> VoxLocalization::Keys() const {
  return {{"strings", m_stringKeys}, {"audios", m_audiosKeys}, {"sprites", m_spriteKeys}};
}

}  // namespace CorbelEngine::Localization
