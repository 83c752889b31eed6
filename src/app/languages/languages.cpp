/*
 * Fetches a language file, reads it and makes it the current language. The three download
 * callbacks reach the owner through a weak pointer to _alive, so answers that come too late are
 * dropped without calling the settings callback. Download errors and unreadable files both end in
 * Fail, which reports false; success reports true.
 */
#include "app/languages/languages.h"

#include <utility>

#include "toolbox/downloads/download_manager.h"
#include "toolbox/logging/log.h"
#include "toolkit/localization/language_file.h"

namespace app {

namespace {

using CorbelEngine::Localization::Language;
using CorbelEngine::Localization::LocalizedItems;
using CorbelEngine::Localization::VoxLocalization;
using Kestrune::ToolBox::Common::Utilities::Download;
using Kestrune::ToolBox::Common::Utilities::DownloadManager;
using Kestrune::ToolBox::Common::Utilities::Logger::Log;

// A total of zero or less, as when the size is not known, gives 0 instead of a division by zero;
// 512 of 2048 gives 0.25.
double Fraction(std::int64_t current, std::int64_t total) {
  return total > 0 ? static_cast<double>(current) / static_cast<double>(total) : 0.0;
}

}  // namespace

void Languages::_downloadAndSetLanguage(std::string_view aLanguageDataURL, std::string_view aLanguageCode,
                                        bool aUpdateLoading, std::function<void(bool)> aOnGameSettingsLoaded) {
  std::weak_ptr<Languages*> alive = _alive;
  // The code is copied into a string because the view passed in may no longer be valid when the
  // download completes.
  auto complete = [alive, code = std::string(aLanguageCode), aUpdateLoading,
                   aOnGameSettingsLoaded](const std::shared_ptr<Download>& entry) {
    auto owner = alive.lock();
    if (!owner) return;
    Log::Info("Downloaded File from {0}", entry->URL());
    auto items = GetValuesFromDownloadedData(entry->AsString());
    if (!items) {
      (*owner)->Fail("The file is no language file", aUpdateLoading, aOnGameSettingsLoaded);
      return;
    }
    if (!aUpdateLoading) (*owner)->_shell.HideConnectingOverlay();
    const Language language = mapLocaleToLanguage(code);
    // The texts are registered before the switch, so the language already has them when it becomes
    // current.
    VoxLocalization::Instance().AddLanguage(language, *items);
    VoxLocalization::ChangeLanguage(language);
    if (aOnGameSettingsLoaded) aOnGameSettingsLoaded(true);
  };
  auto error = [alive, aUpdateLoading, aOnGameSettingsLoaded](const std::shared_ptr<Download>&,
                                                              const std::string& message) {
    if (auto owner = alive.lock()) (*owner)->Fail(message, aUpdateLoading, aOnGameSettingsLoaded);
  };
  // Progress is passed to the shell in both modes; aUpdateLoading plays no part here.
  auto progress = [alive](const std::shared_ptr<Download>&, std::int64_t current, std::int64_t total) {
    if (auto owner = alive.lock()) (*owner)->_shell.SetLanguageProgress(Fraction(current, total));
  };
  DownloadManager::get(aLanguageDataURL, Download::Priority::Highest, kLocaliozationGroup, std::move(complete),
                       std::move(error), std::move(progress));
}

// The detailed error goes to the log only, while the player sees the text of a fixed key. The
// callback runs last, after the overlay has been taken down.
void Languages::Fail(const std::string& error, bool updateLoading, const std::function<void(bool)>& callback) {
  Log::Error("Unable to download Localization file from URL with error => {0}", error);
  if (!updateLoading) {
    _shell.HideConnectingOverlay();
    _shell.ShowNetworkError(kDownloadErrorKey);
  }
  if (callback) callback(false);
}

std::optional<LocalizedItems> Languages::GetValuesFromDownloadedData(std::string_view text) {
  auto file = CorbelEngine::Localization::ReadLanguageFile(text);
  if (!file) return std::nullopt;
  // Repeated keys are logged but do not reject the file.
  for (const auto& key : file->repeatedKeys) Log::Error(CorbelEngine::Localization::kDuplicateKeyMessage, key);
  return std::move(file->items);
}

Language Languages::mapLocaleToLanguage(std::string_view a_strLocaleCode) {
  return CorbelEngine::Localization::LanguageForCode(a_strLocaleCode);
}

}  // namespace app
