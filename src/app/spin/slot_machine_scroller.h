#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/spin/slot_item.h"
#include "engine/core/engine.h"

namespace app {

// One reel of the lucky spin: two identical panels of cells, one directly above the other, slide down
// through the viewport and take turns wrapping above each other. A spin ramps up to the running
// speed; once a stop is asked for, the reel slows down, picks the copy of the prize cell that still
// has to come down, and creeps until that cell rests on the viewport's middle line.
//
// Positions are canvas units, which do not change with the window, so the reel comes to rest the
// same way at every window size.
class SlotMachineScroller : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "SlotMachineScroller";
  static constexpr float MIN_SCROLL_SPEED = 20.0f;
  static constexpr float MIN_SCROLL_SPEED_SANP = 15.0f;
  static constexpr int kPooledCells = 10;
  static void Describe(engine::TypeBuilder<SlotMachineScroller>& t) {
    t.Field("initialScrollSpeed", &SlotMachineScroller::m_fInitialScrollSpeed)
        .Field("speedDecrementer", &SlotMachineScroller::m_fSpeedDecrementer)
        .Required("contentPanelUpper", &SlotMachineScroller::contentPanelUpper)
        .Required("contentPanel", &SlotMachineScroller::contentPanel)
        .Required("slotItem", &SlotMachineScroller::m_SlotItem)
        .Required("parentPanel", &SlotMachineScroller::parentPanel);
  }

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

  // Builds the cells once per run from the configuration and the catalogue, and reshuffles them at
  // every call.
  void PrepareSlots();
  void Simulate();
  void SimulateEnd() { m_bStop = true; }
  bool StopRequested() const { return m_bStop; }
  // A slot id that matches no cell stops the reel on the bad-luck cell.
  void setTargetSlotID(std::string_view a_ID);
  void reset();
  // Also while a spin is about to start, so that a stop asked for meanwhile is waited for.
  bool IsRunning() const { return m_bIsRunning || _starting; }
  void SetIsRunning(bool running) { m_bIsRunning = running; }
  void DecreaseSpeed();

  // The cells of the main panel, top first.
  std::vector<SlotItem*> MainCells() const;
  std::vector<SlotItem*> UpperCells() const;
  // The cell resting on the middle line, or none.
  SlotItem* CellOnLine() const;
  float LineY() const;

 private:
  void BuildCellPool();
  void BuildCells();
  void AddCell(const std::string& id, const std::string& picture, const std::string& caption,
               const std::string& textOnly);
  void Shuffle();
  void UpdateElements();
  engine::Routine ResetRoutine();
  engine::Routine RunRoutine();
  void ApplyReset();
  void MovePanels(float distance);
  float ViewportHeight() const;
  float CellHeight() const;
  engine::GameObject& Other(const engine::GameObject& panel) const;
  // Distance the cell still has to come down to reach the line; negative once past it.
  float DistanceToLine(const engine::GameObject& cell) const;
  bool Wrap();
  void Approach(float dt);
  void StartSnap();

  float m_fInitialScrollSpeed = 40;
  float m_currentScrollSpeed = 0;
  float m_ScrollSpeed = 0;
  engine::Handle<engine::GameObject> contentPanelUpper;
  engine::Handle<engine::GameObject> contentPanel;
  engine::Handle<engine::GameObject> m_SlotItem;
  engine::Handle<engine::GameObject> currentContentPanel;
  engine::Handle<engine::GameObject> parentPanel;
  glm::vec2 m_v3LoacalPos{0, 0};
  glm::vec2 m_v3LoacalUpperPos{0, 0};
  float m_fYStartPos = 0;
  bool m_bSlotItemPoolCreated = false;
  bool m_bIsRunning = false;
  engine::Handle<engine::GameObject> m_Target;
  engine::Handle<engine::GameObject> m_TargetUpper;
  engine::Handle<engine::GameObject> m_SnapTarget;
  engine::Handle<engine::GameObject> m_SnapTargetContentPanel;
  bool SnapMode = false;
  bool m_bStop = false;
  float m_fSpeedDecrementer = 1;
  float m_iSpeedDecrementerMultiplier = 1.0f;
  std::vector<engine::Handle<SlotItem>> m_slotItemList;
  bool m_bPreparingSlots = false;
  bool m_bSlotsPrepared = false;
  float t = 0;
  bool _starting = false;
  std::optional<engine::RoutineId> _runRoutine;
};

}  // namespace app
