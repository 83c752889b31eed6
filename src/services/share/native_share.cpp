/*
 * Finds or creates the one share component and passes its texts to the platform share sheet, which
 * also answers whether a share is under way.
 */
#include "services/share/native_share.h"

#include "platform/share/share_sheet.h"

namespace Kestrune::Tumbleyard {
namespace {

// Lives in the runtime's local storage, so the cached instance belongs to one runtime and is not a
// process-wide static.
struct NativeShareSlot {
  engine::Handle<NativeShare> instance;
};

}  // namespace

NativeShare& NativeShare::Instance() {
  engine::Runtime& runtime = engine::Runtime::Current();
  auto& slot = runtime.Local<NativeShareSlot>();
  // The scene is searched only when the cached handle is empty; storing the result below lets the
  // next call return here.
  if (NativeShare* live = slot.instance.Get()) return *live;
  NativeShare* found = runtime.FindObjectOfType<NativeShare>();
  if (found == nullptr) found = &runtime.CreateObject(std::string(kTypeName)).AddComponent<NativeShare>();
  slot.instance = found;
  return *found;
}

void NativeShare::Share(std::string aShareMessage, std::string aShareSubject, std::string aChooserText,
                        std::string aScreenshotName) {
  _shareMessage = std::move(aShareMessage);
  _shareSubject = std::move(aShareSubject);
  _chooserText = std::move(aChooserText);
  _screenshotName = std::move(aScreenshotName);
  // The sheet reads the texts when it opens, so a request during a screenshot's wait replaces them.
  GetRuntime().Local<platform::share::ShareSheet>().Share(
      {_shareMessage, _shareSubject, _chooserText, _screenshotName});
}

bool NativeShare::IsProcessing() const { return GetRuntime().Local<platform::share::ShareSheet>().Processing(); }

}  // namespace Kestrune::Tumbleyard
