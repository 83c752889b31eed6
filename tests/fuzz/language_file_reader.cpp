// A language file as it is downloaded, and its texts as the game then uses them: filled in with
// values and, for Arabic, shaped.
#include "fuzz/reader.h"
#include "platform/text/arabic_shaper.h"
#include "toolkit/localization/language_file.h"
#include "toolkit/text/composite_format.h"

namespace fuzzing {
namespace {

namespace loc = CorbelEngine::Localization;

void ReadLanguage(std::span<const std::uint8_t> bytes) {
  std::optional<loc::LanguageFile> file =
      loc::ReadLanguageFile({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
  if (!file) return;
  for (const auto& [key, text] : file->items) {
    std::string filled = toolkit::Format(text, 42, "name", 2.5);
    platform::text::ShapeArabic(filled);
  }
}

std::vector<std::string> LanguageSeeds() {
  return {ContentFile("locale/en-US.lang"), ContentFile("locale/ar-SA.lang"),
          "<resources><string name=\"a\">{0} of {1:N0} {2:0.0}</string><string name=\"a\">again</string>"
          "<!-- note --><string>no key</string></resources>"};
}

}  // namespace

extern const Reader kLanguageFileReader{"language-file", ReadLanguage, LanguageSeeds};

}  // namespace fuzzing
