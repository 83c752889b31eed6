/*
 * Keeps one list of screen handles per runtime and sends a back key press to the entry at its end.
 * Screens are matched by the pointer behind their handle. Dead handles stay in the list until the
 * next key press sweeps them out, so WidgetList() can still hold some.
 */
#include "match/ui/back_button_handler.h"

#include <algorithm>
#include <iterator>

#include "engine/core/runtime.h"
#include "match/ui/ui_base.h"

namespace Kestrune::Tumbleyard::UI {

namespace {

struct BackKeyList {
  std::vector<engine::Handle<UIBase>> widgets;
};

std::vector<engine::Handle<UIBase>>& Widgets() { return engine::Runtime::Current().Local<BackKeyList>().widgets; }

}  // namespace

void BackButtonHandler::PushToBackButtonStack(UIBase* widget) { Widgets().emplace_back(widget); }

void BackButtonHandler::PopFromBackButtonStack(UIBase* widget) {
  auto& widgets = Widgets();
  auto found =
      std::find_if(widgets.begin(), widgets.end(), [widget](const auto& entry) { return entry.Get() == widget; });
  if (found != widgets.end()) widgets.erase(found);
}

void BackButtonHandler::RaiseOnBackButtonStack(UIBase* widget) {
  auto& widgets = Widgets();
  auto found =
      std::find_if(widgets.rbegin(), widgets.rend(), [widget](const auto& entry) { return entry.Get() == widget; });
  // The search runs from the end, so a widget listed twice has its topmost entry moved. With [A,
  // B, C] and A, base() points at B and the rotation gives [B, C, A].
  if (found != widgets.rend()) std::rotate(std::prev(found.base()), found.base(), widgets.end());
}

bool BackButtonHandler::ProcessBackKey() {
  auto& widgets = Widgets();
  // A screen destroyed while shown (its scene was replaced) can no longer answer.
  std::erase_if(widgets, [](const auto& entry) { return !entry; });
  if (widgets.empty()) return false;
  // A copy, because the screen's answer may pop its entry and erase it from the list during the
  // call.
  engine::Handle<UIBase> last = widgets.back();
  UIBase::PlaySound("close");
  if (last) last->OnBackButtonPressed();
  return true;
}

const std::vector<engine::Handle<UIBase>>& BackButtonHandler::WidgetList() { return Widgets(); }

}  // namespace Kestrune::Tumbleyard::UI
