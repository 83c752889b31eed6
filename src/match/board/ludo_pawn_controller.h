#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/engine.h"
#include "engine/figure/figure.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "match/board/board_geometry.h"
#include "match/board/pawn_walk.h"

namespace Kestrune::Tumbleyard::UI {

class LudoPathObjectController;

// The pawn of one token: it walks its seat's squares hop by hop, shares squares with other pawns,
// stands for two tokens in a joint, goes back to base when killed, and offers the rolls it could
// use. It holds no rules: the match tells it how far to walk and whether it circles.
class LudoPawnController : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "LudoPawnController";
  static void Describe(engine::TypeBuilder<LudoPawnController>& t);

  static constexpr int PAWN_SORTINGORGER_START = 110;
  static constexpr int PAWN_SORTINGORGER_ADDITIONAL_CURRENT_TURN = 16;
  static constexpr int PAWN_SORTINGORGER_ANIMATED = 150;
  static constexpr float MOVE_SPEED = 0.325f;  // seconds a hop
  static constexpr float DIE_SPEED = MOVE_SPEED;
  static constexpr float REVIVEE_SPEED = MOVE_SPEED;
  static constexpr std::string_view ANIMATION_IDLE = "KingBlue_Idle";
  static constexpr std::string_view ANIMATION_MOVE = "KingBlue_Move";
  static constexpr std::string_view ANIMATION_DIE = "KingBlue_Die";
  static constexpr std::string_view ANIMATION_REVIVEE = "KingBlue_Revive";
  static constexpr int kMoveDiceCount = 6;
  static constexpr int kFigureTrack = 1;

  using Finished = std::function<void()>;

  // Walking.
  void moveBySteps(int steps, bool animated, bool circular, Finished onFinish);
  void goToStartPosition(bool animated, Finished onFinish);
  // Once the seat may enter home, a pawn waiting on the extra square steps across into the home column.
  void stepAcrossFromExtraCell(bool animated, Finished onFinish);
  LudoPathObjectController* getCurrentLudoPathObjectController() const;
  // The square a token's position in the rules puts this pawn on; none at base or for no position.
  LudoPathObjectController* cellForPosition(int position, bool circling) const;
  LudoPathObjectController* isBlockedByJointToken(int steps, bool circular, bool jointMoving) const;
  // The squares a walk of some steps passes, in order, when it starts from a token's position in the
  // rules rather than from where the pawn stands now; nothing when the walk would leave the path.
  std::optional<std::vector<LudoPathObjectController*>> cellsWalkedFrom(int position, bool circling, int steps,
                                                                        bool circular) const;
  bool IsAtStart() const { return currentPosition == -1; }
  bool IsAtEnd() const { return currentPosition + 1 == static_cast<int>(path.size()); }
  int CurrentPosition() const { return currentPosition; }
  int Position() const { return _position; }
  void SetPosition(int position) { _position = position; }
  int Index() const { return index; }
  glm::vec2 BaseSpot() const { return initPosition; }
  BoardCorner Corner() const { return corner; }

  // Joints.
  bool CreatePawnJoint(LudoPawnController& pawn);
  bool BreakPawnJoint(LudoPawnController& pawn);
  void ResetPawnJoint(bool resetToStart, bool animatedReset);
  LudoPawnController* PawnInJoint() const { return _pawnInJoint.Get(); }
  bool IsJoinedPawn() const { return PawnInJoint() != nullptr; }

  // The seat widget that owns the pawn; pawns of one seat belong to one player.
  engine::Component* PlayerUI() const { return _player.Get(); }
  void SetPlayerUI(engine::Component* seat) { _player = seat; }

  // Look and selection.
  bool Selectable() const;
  void SetSelectable(bool selectable);
  void stopHighlightAnimation();
  void PlayXPAnimation(bool playSound);
  void setTokenType(short character, int colourIndex);
  void Show();
  void Hide();
  void PlaySound(std::string_view key) const;
  engine::ui::Canvas* SortingCanvas() const { return Owner().GetComponent<engine::ui::Canvas>(); }

  // Choosing which roll to use.
  void SetupAvailableMoves(const std::vector<int>& rolls);
  void AddAvailableRollDice(int value);
  void ShowMoveSelectionUI();
  void HideMoveSelectionUI();
  void OnSelectDice(int rollIndex);
  bool IsMoveSelectionUIShown() const { return _MoveSelectionUIShown; }
  std::function<void(int)>& OnSelectDiceForMoveCallback() { return _onSelectDiceForMove; }

  // Taps on the pawn.
  void OnClick();
  engine::Event<>& OnClickCallback() { return _onClick; }

  void Awake() override;
  void OnDestroy() override;

  // Set by the board, which computes each seat's walk.
  std::vector<engine::Handle<engine::GameObject>> path;
  engine::Handle<engine::GameObject> circulatPointExtra;

 private:
  engine::ui::Button* _button() const;
  glm::vec2 SpotPosition(PawnSpot spot) const;
  LudoPathObjectController* CellAt(PawnSpot spot) const;
  void Walk(std::vector<PawnHop> hops, bool animated, Finished onFinish);
  engine::Routine Hop(double delay, PawnHop hop, bool last, std::shared_ptr<Finished> onFinish);
  void _moveToPosition(PawnHop hop, bool last, const std::shared_ptr<Finished>& onFinish);
  void _moveFinished(bool onExtraCell);
  void _repositionPawns(LudoPathObjectController& cell);
  void _repositionPawns();
  void _resetScale();
  void LeaveCell();
  void PlaceAtBase();
  void PlayOnce(engine::figure::Figure& figure, std::string_view animation, Finished then);
  void LoopIdle();
  engine::ui::Image* MoveDie(int k) const;
  engine::GameObject* InputBlocker() const;

  BoardCorner corner = BoardCorner::BottomLeft;
  int index = 0;
  int currentPosition = -1;
  int _position = 0;
  glm::vec2 initPosition{0, 0};
  glm::vec3 initScale{1, 1, 1};
  bool _hilightInited = false;
  engine::Handle<engine::figure::Figure> _pawnSkeletonGraphic;
  engine::Handle<engine::figure::Figure> _xpSkeletonGraphic;
  engine::Handle<engine::figure::Figure> _hilightSkeletonGraphic;
  engine::Handle<engine::GameObject> _jointUI;
  mutable engine::Handle<engine::ui::Button> _ownButton;  // see _button()
  engine::Handle<LudoPawnController> _pawnInJoint;
  engine::Handle<engine::Component> _player;
  engine::Handle<engine::ui::Image> m_MoveDice1, m_MoveDice2, m_MoveDice3, m_MoveDice4, m_MoveDice5, m_MoveDice6;
  engine::Handle<engine::GameObject> m_MultipleMovesPanel;
  bool _MoveSelectionUIShown = false;
  int _oldSortingOrder = 0;
  std::shared_ptr<engine::tween::Tween> _panelTween;
  std::shared_ptr<engine::tween::Tween> _hopTween;
  engine::Event<> _onClick;
  std::function<void(int)> _onSelectDiceForMove;
};

}  // namespace Kestrune::Tumbleyard::UI
