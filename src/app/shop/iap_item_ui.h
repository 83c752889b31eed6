/*
 * Holds a shop row's data and passes it on to the widgets that show it. Texts live only in their
 * labels, so a getter reads back what the label displays, while the id, the pack type and the
 * percentage have fields of their own. Widgets are checked before use, so a row lacking one still
 * works and reads back empty or false. The shop screen reuses rows from a pool, so whoever fills
 * one has to set every value, or the former pack's stays.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/ui/label.h"
#include "match/widgets/image_loading_ui.h"
#include "services/shop/iap_type.h"

namespace app {

// One row of the shop: the pack's picture and amount, the amount it used to give, its price, and the
// badges of its tag and its extra percentage.
class IAPItemUI : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "IAPItemUI";
  static void Describe(engine::TypeBuilder<IAPItemUI>& t) {
    t.Required("icon", &IAPItemUI::m_Icon)
        .Required("valueText", &IAPItemUI::m_ValueText)
        .Required("costText", &IAPItemUI::m_CostText)
        .Field("oldValueText", &IAPItemUI::m_OldValueText)
        .Field("tagText", &IAPItemUI::m_TagText)
        .Field("tagBG", &IAPItemUI::m_TagBG)
        .Field("multiplierText", &IAPItemUI::m_MultiplierText)
        .Field("multiplierBG", &IAPItemUI::m_MultiplierBG);
  }

  engine::GameObject& TR() { return Owner(); }
  // The shop screen hands this id to its buy callback, so it has to name the pack the row shows
  // now.
  const std::string& ID() const { return m_ID; }
  void SetID(std::string id) { m_ID = std::move(id); }
  // The method hides the enum's name within the class, so the type is written with its namespaces
  // here.
  Kestrune::Tumbleyard::IAPType IAPType() const { return m_IAPType; }
  void SetIAPType(Kestrune::Tumbleyard::IAPType type) { m_IAPType = type; }
  void SetIconURL(std::string url);
  std::string Value() const { return TextOf(m_ValueText); }
  void SetValue(std::string text) { SetTextOf(m_ValueText, std::move(text)); }
  // An empty text hides the label.
  std::string OldValue() const { return TextOf(m_OldValueText); }
  void SetOldValue(std::string text);
  std::string Cost() const { return TextOf(m_CostText); }
  void SetCost(std::string text) { SetTextOf(m_CostText, std::move(text)); }
  // An empty text hides the badge.
  std::string Tag() const { return TextOf(m_TagText); }
  void SetTag(std::string text);
  // Zero or less hides the badge.
  std::int64_t Multiplier() const { return _multiplier; }
  void SetMultiplier(std::int64_t percent);
  bool TagShown() const { return m_TagBG && m_TagBG->ActiveSelf(); }
  // The badge object itself answers, so without one this is false even for a positive percentage.
  bool MultiplierShown() const { return m_MultiplierBG && m_MultiplierBG->ActiveSelf(); }
  std::string MultiplierText() const { return TextOf(m_MultiplierText); }

 private:
  static std::string TextOf(const engine::Handle<engine::ui::Label>& label) { return label ? label->Text() : ""; }
  static void SetTextOf(const engine::Handle<engine::ui::Label>& label, std::string text) {
    if (label) label->SetText(std::move(text));
  }

  engine::Handle<Kestrune::Tumbleyard::UI::ImageLoadingUI> m_Icon;
  engine::Handle<engine::ui::Label> m_ValueText;
  engine::Handle<engine::ui::Label> m_OldValueText;
  engine::Handle<engine::ui::Label> m_CostText;
  engine::Handle<engine::ui::Label> m_TagText;
  engine::Handle<engine::ui::Label> m_MultiplierText;
  engine::Handle<engine::GameObject> m_TagBG;
  engine::Handle<engine::GameObject> m_MultiplierBG;
  std::string m_ID;
  Kestrune::Tumbleyard::IAPType m_IAPType = Kestrune::Tumbleyard::IAPType::NONE;
  // Kept as a number because the label holds only the formatted, localized text.
  std::int64_t _multiplier = 0;
};

}  // namespace app
