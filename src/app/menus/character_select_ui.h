#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/menus/char_select_item_ui.h"
#include "app/rewards/character_unlocks.h"
#include "engine/assets/sprite.h"
#include "engine/figure/figure_data.h"
#include "match/ui/screen.h"

namespace app {

// The characters the player can take into a match, one row each, with what it takes to unlock the
// locked ones.
class CharacterSelectUI : public Kestrune::Tumbleyard::UI::Screen {
 public:
  using Action = Kestrune::Tumbleyard::UI::Action;
  using RowAction = CharSelectItemUI::RowAction;
  static constexpr std::string_view kTypeName = "CharacterSelectUI";
  static void Describe(engine::TypeBuilder<CharacterSelectUI>& t) {
    t.Base<Screen>("Screen")
        .Required("charItemPrefab", &CharacterSelectUI::m_CharItemPrefab)
        .Field("charUIDetails", &CharacterSelectUI::CharUIDetails)
        .Handler("OnBackButtonClicked", &CharacterSelectUI::OnBackButtonClicked);
  }

  // The looks of one character: its picture, its pawn in each seat colour, its chat emoticons.
  struct ChararUIDetails {
    static void Describe(engine::RecordBuilder<ChararUIDetails>& record) {
      record.Field("id", &ChararUIDetails::ID)
          .Field("icon", &ChararUIDetails::Icon)
          .Field("pawns", &ChararUIDetails::AnimatedSkeleton)
          .Field("emoticons", &ChararUIDetails::AnimatedEmoticon);
    }
    std::int16_t ID = 0;
    engine::SpriteRef Icon;
    std::vector<std::shared_ptr<const engine::figure::FigureData>> AnimatedSkeleton;
    std::vector<std::shared_ptr<const engine::figure::FigureData>> AnimatedEmoticon;
  };

  // One listed character as the application sees it.
  struct CharacterRow {
    std::int16_t id = 0;
    std::string name;
    std::string detail;
    CharacterUnlockProgress progress;
    bool equipped = false;
  };
  using RowSource = std::function<std::vector<CharacterRow>()>;

  static constexpr int kPoolSize = 10;

  CharacterSelectUI() : Screen({.id = "character-select", .transitionId = "transition-fade"}) {}
  void Awake() override;
  void OnBackButtonPressed() override { Hide(); }

  const ChararUIDetails* getCharUIDetails(std::int16_t aID) const;
  std::vector<CharSelectItemUI*> CharacterItems() const;
  void SetRowSource(RowSource source) { _rows = std::move(source); }
  void UpdateScreenAndProgress();

  void SetOnBackButtonClickedCallback(Action callback) { OnBackButtonClickedCallback = std::move(callback); }
  void SetOnEquipButtonClickedCallback(RowAction callback) { OnEquipButtonClickedCallback = std::move(callback); }
  void SetOnEquipedButtonClickedCallback(RowAction callback) { OnEquipedButtonClickedCallback = std::move(callback); }
  void SetOnUnlockButtonClickedCallback(RowAction callback) { OnUnlockButtonClickedCallback = std::move(callback); }
  // The row's equip runs the callback first, then the buttons follow the new choice.
  void OnEquipButtonClicked(CharSelectItemUI& row);
  void OnEquipedButtonClicked(CharSelectItemUI& row);
  void OnUnlockButtonClicked(CharSelectItemUI& row);
  // Nothing else closes the screen, so its back button hides it when no callback is set.
  void OnBackButtonClicked();

 private:
  CharSelectItemUI* TakeRow(int position);
  void ShowRow(CharSelectItemUI& row, const CharacterRow& data);

  engine::Handle<engine::GameObject> m_CharItemPrefab;
  std::vector<ChararUIDetails> CharUIDetails;
  std::vector<engine::Handle<CharSelectItemUI>> _lstCharacterItems;
  engine::Handle<CharSelectItemUI> _equiped;
  RowSource _rows;
  Action OnBackButtonClickedCallback;
  RowAction OnEquipButtonClickedCallback;
  RowAction OnEquipedButtonClickedCallback;
  RowAction OnUnlockButtonClickedCallback;
};

}  // namespace app
