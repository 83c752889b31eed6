#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/languages/language_shell.h"
#include "toolkit/localization/language.h"
#include "toolkit/localization/vox_localization.h"

namespace app {

// The interface languages, downloaded on demand: a file is read into key/text pairs, registered with
// the localization and made current.
class Languages {
 public:
  static constexpr std::string_view kLocaliozationGroup = "localization";
  static constexpr std::string_view kDownloadErrorKey = "languge_download_error";

  explicit Languages(LanguageShell& shell) : _shell(shell) {}

  // While the game starts (`aUpdateLoading`) the download only moves the loading bar and reports to
  // the callback; later it also closes the connecting overlay and shows its own error.
  void _downloadAndSetLanguage(std::string_view aLanguageDataURL, std::string_view aLanguageCode, bool aUpdateLoading,
                               std::function<void(bool)> aOnGameSettingsLoaded);

  // Nothing when the text is no language file; repeated keys keep their first text, with an error each.
  static std::optional<CorbelEngine::Localization::LocalizedItems> GetValuesFromDownloadedData(std::string_view text);
  static CorbelEngine::Localization::Language mapLocaleToLanguage(std::string_view a_strLocaleCode);

 private:
  void Fail(const std::string& error, bool updateLoading, const std::function<void(bool)>& callback);

  LanguageShell& _shell;
  // Answers that arrive after the owner is gone find this expired.
  std::shared_ptr<Languages*> _alive = std::make_shared<Languages*>(this);
};

}  // namespace app
