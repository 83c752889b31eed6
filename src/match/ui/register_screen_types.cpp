/*
 * Registers the screen controller, two screens and five shared widgets with the given registry. Of
 * the names in kScreenTypeNames only MessageDialog and ConnectingScreen are covered here; their
 * base Screen is not registered itself but named in their Describe functions.
 */
#include "match/ui/register_screen_types.h"

#include "engine/core/type_registry.h"
#include "match/ui/connecting_screen.h"
#include "match/ui/message_dialog.h"
#include "match/ui/ui_controller.h"
#include "match/widgets/image_loading_ui.h"
#include "match/widgets/iphonex_notch_positioner.h"
#include "match/widgets/iphonex_scaler.h"
#include "match/widgets/smooth_incrementer.h"
#include "match/widgets/toggle_effect.h"

namespace Kestrune::Tumbleyard::UI {

void RegisterScreenTypes(engine::TypeRegistry& types) {
  types.Of<UIController>();
  types.Of<MessageDialog>();
  types.Of<ConnectingScreen>();
  types.Of<ImageLoadingUI>();
  types.Of<SmoothIncrementer>();
  types.Of<ToggleEffect>();
  types.Of<IPhoneXNotchPositioner>();
  types.Of<IPhoneXScaler>();
}

}  // namespace Kestrune::Tumbleyard::UI
