#pragma once

#include <vector>

#include "engine/core/handle.h"

namespace Kestrune::Tumbleyard::UI {

class UIBase;

// The screens that are shown, in the order they were shown; the device's back key goes to the last.
// It is called a stack but it is a list: a push appends, a pop removes the first occurrence, and a
// screen shown twice is in it twice. One list per device, kept for the whole run.
class BackButtonHandler {
 public:
  static void PushToBackButtonStack(UIBase* widget);
  static void PopFromBackButtonStack(UIBase* widget);
  // Moves the widget's entry to the top, for a screen drawn over one that was shown after it; a
  // widget not in the list is left out.
  static void RaiseOnBackButtonStack(UIBase* widget);
  // One press of the back key: the last screen plays "close" and handles it. False, silently, when
  // no screen is shown.
  static bool ProcessBackKey();

  static const std::vector<engine::Handle<UIBase>>& WidgetList();
};

}  // namespace Kestrune::Tumbleyard::UI
