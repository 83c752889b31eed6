/*
 * Builds every reel cell twice, once per panel, and turns the panels in FixedUpdate. PrepareSlots
 * has to fill them before setTargetSlotID can find a prize. Simulate resets the reel and sets it
 * going shortly after; SimulateEnd only raises m_bStop, which later physics steps read to slow
 * down, choose a copy of the prize and approach it. Both panels must keep the same cells in the
 * same order and move by the same distance. Speeds are canvas units per physics step, not per
 * second.
 */
#include "app/spin/slot_machine_scroller.h"

#include <algorithm>
#include <cmath>

#include "services/shop/iap_manager.h"
#include "toolbox/config/game_config.h"
#include "toolbox/util/helpers.h"
#include "toolbox/util/misc_utility.h"
#include "toolkit/localization/vox_localization.h"
#include "toolkit/pooling/game_object_pool.h"

namespace app {

namespace {

using Kestrune::ToolBox::Common::Utilities::Helpers;
using PlinthPooler::GameObjectPool;

constexpr std::string_view kBadLuckSlot = "0";
constexpr std::string_view kSpinPrizeClass = "lucky_spin";

// Turns each backslash followed by the letter n into one newline character; the search resumes
// just after it.
std::string WithLineBreaks(std::string text) {
  for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) {
    text.replace(at, 2, "\n");
  }
  return text;
}

void SetY(engine::GameObject& object, float y) {
  engine::RectTransform& rect = object.Rect();
  rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
}

float Y(const engine::GameObject& object) { return object.Rect().AnchoredPosition().y; }

// The cells of one panel, in their order; pooled objects of other kinds are not among them.
std::vector<SlotItem*> CellsOf(const engine::GameObject& panel) {
  std::vector<SlotItem*> cells;
  for (std::size_t index = 0; index < panel.ChildCount(); ++index) {
    if (auto* cell = panel.Child(index).GetComponent<SlotItem>()) cells.push_back(cell);
  }
  return cells;
}

}  // namespace

void SlotMachineScroller::Awake() {
  currentContentPanel = contentPanel;
  if (!m_bSlotItemPoolCreated) BuildCellPool();
  UpdateElements();
}

void SlotMachineScroller::Start() { StartRoutine(ResetRoutine()); }

void SlotMachineScroller::BuildCellPool() {
  GameObjectPool::PopulatePool(*m_SlotItem, kPooledCells);
  m_SlotItem->SetActive(false);
  m_bSlotItemPoolCreated = true;
}

void SlotMachineScroller::PrepareSlots() {
  if (m_bPreparingSlots) return;
  m_bPreparingSlots = true;
  if (!m_bSlotsPrepared) {
    if (!m_bSlotItemPoolCreated) BuildCellPool();
    BuildCells();
    m_bSlotsPrepared = true;
  }
  // Shuffling changes only the sibling order; UpdateElements turns that order into positions and
  // puts both panels back at their start.
  Shuffle();
  UpdateElements();
  m_bPreparingSlots = false;
}

void SlotMachineScroller::BuildCells() {
  AddCell(std::string(kBadLuckSlot), {}, {},
          WithLineBreaks(CorbelEngine::Localization::VoxLocalization::GetValueOf("bad_luck", true)));
  const auto config = Kestrune::Tumbleyard::GameConfig::Config();
  auto* slots = config ? config->SlotsData() : nullptr;
  // A range that cannot be walked, or coin cells without a picture, gives a reel without coin cells.
  if (slots != nullptr && slots->ChipsStep > 0 && !slots->ChipsIcons().empty() &&
      slots->ChipsEnd >= slots->ChipsStart) {
    const auto& icons = slots->ChipsIcons();
    const std::int64_t cells = (slots->ChipsEnd - slots->ChipsStart) / slots->ChipsStep;
    // Spreads the pictures evenly, the last one taking the remainder. From 100 to 1000 in steps of
    // 100, cells is 9 although the loop makes 10; three icons give a perIcon of 3, so the picture
    // changes after the 3rd and 6th cell and the last one covers four. With more icons than cells,
    // perIcon is 0 and the first picture serves throughout.
    const std::int64_t perIcon = cells / static_cast<std::int64_t>(icons.size());
    std::size_t icon = 0;
    std::int64_t made = 0;
    for (std::int64_t coins = slots->ChipsStart; coins <= slots->ChipsEnd; coins += slots->ChipsStep) {
      const std::string amount = std::to_string(coins);
      // The id is the bare number, because setTargetSlotID compares ids exactly; only the caption
      // gets the plus sign.
      AddCell(amount, icons[icon], "+" + MiscUtility::DigitGroup3(amount), {});
      ++made;
      if (perIcon > 0 && made % perIcon == 0 && icon + 1 < icons.size()) ++icon;
    }
  }
  if (const auto& catalog = Kestrune::Tumbleyard::IAPManager::Catalog()) {
    for (const auto& item : *catalog) {
      if (item.itemClass == kSpinPrizeClass) AddCell(item.itemId, item.itemImageUrl, item.displayName, {});
    }
  }
}

void SlotMachineScroller::AddCell(const std::string& id, const std::string& picture, const std::string& caption,
                                  const std::string& textOnly) {
  for (engine::GameObject* panel : {contentPanel.Get(), contentPanelUpper.Get()}) {
    engine::GameObject* object = GameObjectPool::Get(*m_SlotItem);
    if (object == nullptr) continue;
    auto* cell = object->GetComponent<SlotItem>();
    if (cell == nullptr) continue;
    m_slotItemList.emplace_back(cell);
    object->SetParent(panel);
    object->SetAsLastSibling();
    object->SetActive(true);
    cell->Fill(id, picture, caption, textOnly);
  }
}

void SlotMachineScroller::Shuffle() {
  const std::size_t count = contentPanel->ChildCount();
  if (count == 0 || contentPanelUpper->ChildCount() != count) return;
  auto& random = Helpers::getRNG();
  for (std::size_t index = 0; index < count; ++index) {
    // One draw serves both panels: the same move in each keeps their orders identical, so the two
    // copies of a cell stay one panel height apart.
    const int to = Helpers::Range(random, 0, static_cast<int>(count) - 1);
    contentPanel->Child(index).SetSiblingIndex(to);
    contentPanelUpper->Child(index).SetSiblingIndex(to);
  }
}

// The cells are stacked in sibling order; the main panel's top lies on the viewport's top, and the
// upper panel directly above it. A panel therefore leaves the viewport wholly once it has come down
// by the viewport's height, which is when it wraps.
void SlotMachineScroller::UpdateElements() {
  const float cell = CellHeight();
  for (engine::GameObject* panel : {contentPanel.Get(), contentPanelUpper.Get()}) {
    const auto cells = CellsOf(*panel);
    for (std::size_t index = 0; index < cells.size(); ++index) {
      engine::RectTransform& rect = cells[index]->Owner().Rect();
      rect.SetAnchors({0.5f, 0}, {0.5f, 0});
      rect.SetPivot({0.5f, 0.5f});
      // With cells 100 high the centres lie at 50, 150, 250 and so on below the panel's top. Ten
      // cells make a panel of 1000, which starts at 500 as the main panel and at -500 as the upper
      // one.
      rect.SetAnchoredPosition({0, (static_cast<float>(index) + 0.5f) * cell});
    }
    engine::RectTransform& rect = panel->Rect();
    rect.SetAnchors({0.5f, 0}, {0.5f, 0});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSize({parentPanel->Rect().LocalRect().size.x, static_cast<float>(cells.size()) * cell});
  }
  const float height = contentPanel->Rect().LocalRect().size.y;
  m_v3LoacalPos = {0, height / 2};
  m_v3LoacalUpperPos = {0, height / 2 - height};
  m_fYStartPos = m_v3LoacalPos.y;
  contentPanel->Rect().SetAnchoredPosition(m_v3LoacalPos);
  contentPanelUpper->Rect().SetAnchoredPosition(m_v3LoacalUpperPos);
  currentContentPanel = contentPanel;
}

float SlotMachineScroller::ViewportHeight() const { return parentPanel->Rect().LocalRect().size.y; }

float SlotMachineScroller::CellHeight() const { return m_SlotItem->Rect().LocalRect().size.y; }

engine::GameObject& SlotMachineScroller::Other(const engine::GameObject& panel) const {
  return &panel == contentPanel.Get() ? *contentPanelUpper : *contentPanel;
}

// Y grows downwards. In a viewport of 600, a panel of 1000 placed at 500 has its top at 0, so a
// cell at 150 has 300 - 150 = 150 still to go, and one at 350 gives -50.
float SlotMachineScroller::DistanceToLine(const engine::GameObject& cell) const {
  const engine::GameObject* panel = cell.Parent();
  if (panel == nullptr) return 0;
  // Both are placed from their parent's top edge, so the arithmetic needs no layout pass.
  const float panelTop = Y(*panel) - panel->Rect().LocalRect().size.y / 2;
  return ViewportHeight() / 2 - (panelTop + Y(cell));
}

float SlotMachineScroller::LineY() const { return ViewportHeight() / 2; }

SlotItem* SlotMachineScroller::CellOnLine() const {
  for (const auto& cell : m_slotItemList) {
    if (cell && cell->Owner().ActiveSelf() && std::abs(DistanceToLine(cell->Owner())) < 0.5f) return cell.Get();
  }
  return nullptr;
}

std::vector<SlotItem*> SlotMachineScroller::MainCells() const { return CellsOf(*contentPanel); }

std::vector<SlotItem*> SlotMachineScroller::UpperCells() const { return CellsOf(*contentPanelUpper); }

// Leaves m_bStop and _starting alone, since a stop may already be pending for the spin about to
// start.
void SlotMachineScroller::ApplyReset() {
  contentPanel->Rect().SetAnchoredPosition(m_v3LoacalPos);
  contentPanelUpper->Rect().SetAnchoredPosition(m_v3LoacalUpperPos);
  currentContentPanel = contentPanel;
  m_ScrollSpeed = m_fInitialScrollSpeed;
  m_currentScrollSpeed = 0;
  m_iSpeedDecrementerMultiplier = 1.0f;
  SnapMode = false;
  m_bIsRunning = false;
  t = 0;
}

engine::Routine SlotMachineScroller::ResetRoutine() {
  co_await engine::EndOfFrame();
  ApplyReset();
}

// ResetRoutine, started alongside, clears m_bIsRunning at the first frame end. This one waits for
// a second, so that the reset cannot wipe out the flag it raises.
engine::Routine SlotMachineScroller::RunRoutine() {
  co_await engine::EndOfFrame();
  co_await engine::EndOfFrame();
  _starting = false;
  _runRoutine.reset();
  m_bIsRunning = true;
}

void SlotMachineScroller::Simulate() {
  // Cleared here rather than by the reset at the end of the frame: the stop may be asked for first.
  m_bStop = false;
  _starting = true;
  StartRoutine(ResetRoutine());
  if (_runRoutine) StopRoutine(*_runRoutine);
  _runRoutine = StartRoutine(RunRoutine());
}

void SlotMachineScroller::reset() {
  // A spin that has not started yet must not start after its reset.
  if (_runRoutine) StopRoutine(*_runRoutine);
  _runRoutine.reset();
  _starting = false;
  m_bStop = false;
  m_bIsRunning = false;
  StartRoutine(ResetRoutine());
}

void SlotMachineScroller::setTargetSlotID(std::string_view a_ID) {
  // Succeeds only when both panels hold the id. Both handles are cleared first, so a failed search
  // cannot leave the target of an earlier spin behind.
  auto find = [this](std::string_view id) {
    m_Target = nullptr;
    m_TargetUpper = nullptr;
    for (SlotItem* cell : MainCells()) {
      if (cell->SlotID() == id) {
        m_Target = &cell->Owner();
        break;
      }
    }
    for (SlotItem* cell : UpperCells()) {
      if (cell->SlotID() == id) m_TargetUpper = &cell->Owner();
    }
    return m_Target && m_TargetUpper;
  };
  if (!find(a_ID)) find(kBadLuckSlot);
}

void SlotMachineScroller::MovePanels(float distance) {
  SetY(*contentPanel, Y(*contentPanel) + distance);
  SetY(*contentPanelUpper, Y(*contentPanelUpper) + distance);
}

bool SlotMachineScroller::Wrap() {
  engine::GameObject& current = *currentContentPanel;
  if (Y(current) - m_fYStartPos < ViewportHeight()) return false;
  engine::GameObject& other = Other(current);
  // Placing the panel relative to the other one keeps any overshoot, so no gap opens. In a
  // viewport of 600 with panels of 1000, the main panel wraps on reaching 1100: the upper one is
  // then at 100, and the main one goes to -900.
  SetY(current, Y(other) - current.Rect().LocalRect().size.y);
  currentContentPanel = &other;
  return true;
}

// Fixes one of the two copies as the target, which Approach then measures at each step, so the
// choice cannot change midway.
void SlotMachineScroller::StartSnap() {
  const float main = DistanceToLine(*m_Target);
  const float upper = DistanceToLine(*m_TargetUpper);
  const bool mainNearer = std::abs(main) <= std::abs(upper);
  engine::GameObject* nearer = mainNearer ? m_Target.Get() : m_TargetUpper.Get();
  engine::GameObject* farther = mainNearer ? m_TargetUpper.Get() : m_Target.Get();
  // The copy that still has to come down; one already past the line would need a whole turn.
  engine::GameObject* chosen = DistanceToLine(*nearer) > 0 ? nearer : farther;
  SnapMode = true;
  m_SnapTarget = chosen;
  m_SnapTargetContentPanel = chosen->Parent();
}

void SlotMachineScroller::FixedUpdate() {
  if (!m_bIsRunning) return;
  if (Wrap()) return;
  const float dt = GetRuntime().GetTime().fixedDeltaTime;
  if (m_bStop && !(m_Target && m_TargetUpper)) {
    // A reel with no cell to show the prize on cannot stop on one; it stops where it is.
    m_bIsRunning = false;
    return;
  }
  if (m_bStop && !SnapMode) {
    const float third = ViewportHeight() / 3;
    // Snapping needs both a speed down to the minimum and a copy of the prize within a third of
    // the viewport from the line. Until then the reel keeps turning, at the minimum speed if need
    // be.
    if (m_currentScrollSpeed <= MIN_SCROLL_SPEED &&
        (std::abs(DistanceToLine(*m_Target)) <= third || std::abs(DistanceToLine(*m_TargetUpper)) <= third)) {
      StartSnap();
      return;
    }
    // The cut grows from step to step: with steps of 0.02 s it is 0.02, 0.03, 0.04 and so on,
    // which takes the target speed from 40 to the floor of 20 in 62 steps.
    m_ScrollSpeed -= m_iSpeedDecrementerMultiplier * dt;
    m_iSpeedDecrementerMultiplier += 0.5f;
    m_ScrollSpeed = std::max(m_ScrollSpeed, MIN_SCROLL_SPEED);
  }
  if (m_bStop && SnapMode) {
    Approach(dt);
    return;
  }
  t += dt;
  // The growing t makes the start gentle: with steps of 0.02 s and a target of 40 the speed goes
  // 0, 0.8, about 2.4. Once t reaches 1, it follows m_ScrollSpeed directly.
  m_currentScrollSpeed += (m_ScrollSpeed - m_currentScrollSpeed) * std::clamp(t, 0.0f, 1.0f);
  MovePanels(m_currentScrollSpeed);
}

// The last stretch: the step that would carry the prize cell onto or past the line puts it exactly
// on the line and ends the spin, however fast the reel still goes.
void SlotMachineScroller::Approach(float dt) {
  m_ScrollSpeed = std::max(MIN_SCROLL_SPEED_SANP, m_ScrollSpeed - m_currentScrollSpeed * dt);
  t += dt;
  m_currentScrollSpeed += (m_ScrollSpeed - m_currentScrollSpeed) * std::clamp(t, 0.0f, 1.0f);
  const float remaining = m_SnapTarget ? DistanceToLine(*m_SnapTarget) : 0;
  // With 12 left at speed 15 the panels move by 12 and the spin ends; with 40 left they move by 15
  // and 25 remain. A target that is gone counts as 0 left, which ends the spin where it is.
  if (remaining <= m_currentScrollSpeed) {
    MovePanels(remaining);
    m_bIsRunning = false;
    return;
  }
  MovePanels(m_currentScrollSpeed);
}

void SlotMachineScroller::DecreaseSpeed() {
  m_ScrollSpeed -= m_fSpeedDecrementer * m_iSpeedDecrementerMultiplier;
  m_iSpeedDecrementerMultiplier += 1;
  m_ScrollSpeed = std::max(m_ScrollSpeed, 3.0f);
  t = 0;
}

}  // namespace app
