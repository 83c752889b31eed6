/*
 * Makes one Of call on the registry for each canvas, widget and layout type of the user interface.
 * A new type is added with its header above and a line of its own here; Selectable, which Toggle
 * names as its base in Describe, has no line in this list.
 */
#include "engine/ui/ui_types.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"

namespace engine::ui {

void RegisterUiTypes(TypeRegistry& types) {
  types.Of<Canvas>();
  types.Of<CanvasGroup>();
  types.Of<RectMask>();
  types.Of<Image>();
  types.Of<Label>();
  types.Of<Button>();
  types.Of<Toggle>();
  types.Of<ToggleGroup>();
  types.Of<Slider>();
  types.Of<TextField>();
  types.Of<TextCaret>();
  types.Of<ScrollView>();
  types.Of<RowLayout>();
  types.Of<ColumnLayout>();
  types.Of<GridLayout>();
  types.Of<ContentSizeFitter>();
  types.Of<LayoutElement>();
}

}  // namespace engine::ui
