/*
 * Reuses clones of one prefab instead of creating an object each time. One list tracks the clones
 * made here, the other the idle objects ready to hand out; Pop takes from the idle list, growing
 * the pool when it is empty, and Push gives back. The handles can go empty when an object is
 * destroyed elsewhere, so they are tested before use.
 */
#include "toolkit/components/object_pooler.h"

#include "toolkit/text/composite_format.h"

namespace CorbelEngine {

ObjectPooler::ObjectPooler(std::string name, engine::GameObject& original, int initialCapacity)
    : name_(std::move(name)), prefab(&original) {
  EnsureContainer();
  for (int i = 0; i < initialCapacity; ++i) availableGameObjects.emplace_back(&CreateOne());
}

engine::GameObject& ObjectPooler::EnsureContainer() {
  // Made on first need, and again if the container is gone.
  if (!parent) parent = &engine::Runtime::Current().CreateObject(name_ + " Pool");
  return *parent;
}

engine::GameObject& ObjectPooler::CreateOne() {
  engine::Runtime& runtime = engine::Runtime::Current();
  engine::GameObject& clone = runtime.Instantiate(*prefab);
  // Numbered from the count of tracked clones, so the third clone of "Coin" is "Coin_[3]".
  clone.SetName(toolkit::Format("{0}_[{1}]", prefab->Name(), static_cast<int>(allGameObjects.size()) + 1));
  clone.SetParent(&EnsureContainer(), true);
  clone.SetActive(false);
  allGameObjects.emplace_back(&clone);
  return clone;
}

engine::GameObject& ObjectPooler::Pop(const InitAction& initAction) {
  while (!availableGameObjects.empty() && !availableGameObjects.back()) availableGameObjects.pop_back();
  if (availableGameObjects.empty()) availableGameObjects.emplace_back(&CreateOne());
  engine::GameObject& clone = *availableGameObjects.back();
  availableGameObjects.pop_back();
  // Runs while the clone is still inactive, so it is set up before it appears.
  if (initAction) initAction(clone);
  SetActive(&clone, true);
  return clone;
}

void ObjectPooler::Push(engine::GameObject* target) {
  availableGameObjects.emplace_back(target);
  SetActive(target, false);
}

void ObjectPooler::Clear() {
  engine::Runtime& runtime = engine::Runtime::Current();
  // An object pushed from outside is listed only here, so the list of made clones alone would miss
  // it.
  for (auto& idle : availableGameObjects) {
    if (idle) runtime.Destroy(*idle);
  }
  for (auto& made : allGameObjects) {
    if (made) runtime.Destroy(*made);
  }
  availableGameObjects.clear();
  allGameObjects.clear();
}

// Takes back every living clone, even those still in use, without destroying any.
void ObjectPooler::Reset() {
  availableGameObjects.clear();
  // Dead handles go first, since the loop below passes each object on to SetActive.
  std::erase_if(allGameObjects, [](const auto& made) { return !made; });
  for (auto& made : allGameObjects) {
    SetActive(made.Get(), false);
    availableGameObjects.push_back(made);
  }
}

}  // namespace CorbelEngine
