/*
 * Runs a template's pool of clones. The template's component keeps idle clones on a stack and,
 * when capped or persistent, the ones handed out in a list from oldest to newest. Get takes an
 * idle clone, makes one or reuses the oldest; Release is called on the clone, which finds its
 * template through _originalObject and puts itself back. Clear empties the lists, raises the
 * generation so that older clones' list positions no longer count, and makes the next use run
 * Initialize again.
 */
#include "toolkit/pooling/poolable_game_object.h"

#include <algorithm>

#include "engine/assets/console.h"
#include "engine/core/engine.h"
#include "engine/scene/scene_library.h"
#include "toolkit/pooling/game_object_pool.h"
#include "toolkit/pooling/pool_containers.h"
#include "toolkit/text/composite_format.h"

namespace PlinthPooler {
namespace {

PoolContainers& Containers() { return engine::Runtime::Current().Local<PoolContainers>(); }

engine::GameObject& MakeContainer(engine::Runtime& runtime, std::string_view name, bool persist) {
  engine::GameObject& made = runtime.CreateObject(std::string(name));
  if (persist) {
    runtime.DontDestroyOnLoad(made);
  }
  return made;
}

}  // namespace

engine::Event<engine::GameObject&>& PoolableGameObject::onObjectCreation() { return Containers().onObjectCreation; }

// Null until an Initialize has made the containers, and again once the chosen one has been
// destroyed.
engine::GameObject* PoolableGameObject::container() const {
  const auto& containers = Containers();
  return persistAcrossScenes ? containers.persisted.Get() : containers.temporary.Get();
}

void PoolableGameObject::Initialize() {
  _initialized = true;
  auto& containers = Containers();
  // The containers are shared by all pools of the runtime, so only a missing one is made. The
  // temporary one goes with its scene, and its empty handle leads to a new one here.
  if (!containers.temporary) {
    containers.temporary = &MakeContainer(GetRuntime(), TEMP_CONTAINER_NAME, false);
  }
  if (!containers.persisted) {
    containers.persisted = &MakeContainer(GetRuntime(), PERSISTED_CONTAINER_NAME, true);
  }
  // A scene load is when the active scene changes. One hook per pool is enough: a second would only
  // repeat the same step.
  sceneChanged_ = GetRuntime().Local<engine::SceneLibrary>().sceneLoaded.Subscribe(
      [this](engine::Scene&) { OnActiveSceneChanged(); });
}

void PoolableGameObject::Awake() {
  // AddToPool may already have sent the message for this clone; the flag keeps it to one.
  if (!_createMsgSent) {
    SendCreationMessage();
  }
}

void PoolableGameObject::OnDestroy() {
  PoolableGameObject* original = _originalObject.Get();
  if (original != nullptr && _isActive) {
    // Clear sets the count to 0 while clones may still be out, so destroying one of those must not
    // take it below zero.
    original->_numOfActiveObjs = std::max(0, original->_numOfActiveObjs - 1);
  }
}

// Clones destroyed while idle leave empty handles on the stack, which are discarded on the way:
// from [a, gone, gone] this returns a and leaves the stack empty.
PoolableGameObject* PoolableGameObject::PopAlive() {
  while (!pooled_.empty()) {
    const engine::Handle<PoolableGameObject> top = pooled_.back();
    pooled_.pop_back();
    if (top) {
      return top.Get();
    }
  }
  return nullptr;
}

PoolableGameObject* PoolableGameObject::Get() {
  if (!_initialized) {
    Initialize();
  }
  PoolableGameObject* clone = nullptr;
  // A stack holding only destroyed clones gives null and is then empty, so the next round makes a
  // new clone or turns to reuse.
  while (clone == nullptr) {
    if (pooled_.empty()) {
      if (useCap && _numOfActiveObjs >= capAmount) {
        return Reuse();
      }
      AddToPool(1);
      if (pooled_.empty()) {
        return Reuse();
      }
    }
    clone = PopAlive();
  }
  clone->_isActive = true;
  clone->Owner().SetActive(true);
  ++_numOfActiveObjs;
  if (TracksLive()) {
    // Spare nodes are made along with clones only while live ones are tracked, so there may be
    // none if useCap was set afterwards.
    if (spareNodes_.empty()) {
      spareNodes_.emplace_back();
    }
    live_.splice(live_.end(), spareNodes_, spareNodes_.begin());
    live_.back() = clone;
    clone->_liveNode = std::prev(live_.end());
    // The iterator cannot tell whether the list has been cleared since, so the generation is
    // stored beside it.
    clone->liveGeneration_ = generation_;
  }
  return clone;
}

PoolableGameObject* PoolableGameObject::Reuse() {
  // Destroyed or inactive clones at the front are dropped until a usable one turns up. That one
  // moves to the end and stays active, so the active count does not change.
  while (!live_.empty()) {
    PoolableGameObject* oldest = live_.front().Get();
    if (oldest != nullptr && oldest->_isActive) {
      live_.splice(live_.end(), live_, live_.begin());
      for (const auto& poolable : oldest->_poolables) {
        if (auto* told = dynamic_cast<IGameObjectPoolable*>(poolable.Get())) {
          told->OnObjectReused();
        }
      }
      return oldest;
    }
    live_.pop_front();
  }
  return nullptr;
}

void PoolableGameObject::ForgetLiveNode(PoolableGameObject& clone) {
  // A clone handed out at generation 0 and released after one Clear meets generation 1. Its node
  // no longer exists, so splicing it would be undefined behaviour and only the iterator is
  // dropped.
  if (clone._liveNode && clone.liveGeneration_ == generation_) {
    spareNodes_.splice(spareNodes_.end(), live_, *clone._liveNode);
  }
  clone._liveNode.reset();
}

void PoolableGameObject::Release() {
  PoolableGameObject* original = _originalObject.Get();
  // The object was not made by a pool, or its template is gone, so there is no stack to return to
  // and it is only switched off.
  if (original == nullptr) {
    Owner().SetActive(false);
    return;
  }
  // A second release stops here, which keeps the clone from being on the idle stack twice.
  if (!_isActive) {
    return;
  }
  original->ForgetLiveNode(*this);
  _isActive = false;
  engine::GameObject* parent = original->container();
  if (parent == nullptr) {
    return;
  }
  Owner().SetParent(parent, false);
  Owner().SetActive(false);
  original->pooled_.emplace_back(this);
  --original->_numOfActiveObjs;
}

void PoolableGameObject::AddToPool(int numberToAdd) {
  if (numberToAdd <= 0) {
    return;
  }
  if (GameObjectPool::VerboseLogging()) {
    GetRuntime().Local<engine::Console>().Log(toolkit::Format("Adding {0} {1} to  pool.", numberToAdd, Owner().Name()));
  }
  if (!_initialized) {
    Initialize();
  }
  const bool wasActive = Owner().ActiveSelf();
  // The template is switched off while it is copied so that the clones start inactive; its earlier
  // state is put back after the loop.
  Owner().SetActive(false);
  for (int i = 0; i < numberToAdd; ++i) {
    // Idle and handed-out clones both count: with a cap of 5, 3 idle and 1 out, one clone is added
    // before the loop stops.
    if (useCap && AmountInPool() + _numOfActiveObjs >= capAmount) {
      break;
    }
    engine::GameObject& copy = GetRuntime().Instantiate(Owner());
    if (persistAcrossScenes) {
      GetRuntime().DontDestroyOnLoad(copy);
    }
    copy.SetParent(container(), true);
    auto* clone = copy.GetComponent<PoolableGameObject>();
    clone->_originalObject = this;
    pooled_.emplace_back(clone);
    if (!clone->_createMsgSent) {
      clone->SendCreationMessage();
    }
    if (TracksLive()) {
      spareNodes_.emplace_back();
    }
  }
  Owner().SetActive(wasActive);
}

void PoolableGameObject::SendCreationMessage() {
  // Set before the event is raised, so an Awake triggered by a handler does not send the message
  // again.
  _createMsgSent = true;
  onObjectCreation().Raise(Owner());
  _poolables.clear();
  for (auto* told : Owner().GetComponentsInChildren<IGameObjectPoolable>(true)) {
    // Only components can be kept in a handle. Any other listener is told of the creation but not
    // of later reuse.
    if (auto* component = dynamic_cast<engine::Component*>(told)) {
      _poolables.emplace_back(component);
    }
    told->OnObjectCreated();
  }
}

void PoolableGameObject::OnActiveSceneChanged() {
  // A pool that does not persist drops its idle clones and starts over in the new scene. A
  // persistent one keeps them and, if asked to, takes back those still out.
  if (!persistAcrossScenes) {
    Clear();
  } else if (releaseOnSceneTransition) {
    ReleaseObjects();
  }
}

void PoolableGameObject::ReleaseObjects() {
  while (!live_.empty()) {
    PoolableGameObject* clone = live_.front().Get();
    if (clone != nullptr) {
      // A successful release moves the clone's own node to the spares, so the front of the list
      // changes by itself.
      clone->Release();
    }
    // A release that could not take the clone back still leaves the loop moving.
    if (!live_.empty() && (clone == nullptr || live_.front().Get() == clone)) {
      if (clone != nullptr) {
        // The node is about to become a spare, so the clone must not keep an iterator that a later
        // release would splice out of the live list.
        clone->_liveNode.reset();
      }
      spareNodes_.splice(spareNodes_.end(), live_, live_.begin());
    }
  }
}

void PoolableGameObject::ReleaseObjectsAndClearPool() {
  if (!_initialized) {
    Initialize();
  }
  ReleaseObjects();
  Clear();
}

void PoolableGameObject::Clear() {
  // Destroys idle clones only; those handed out live on, no longer tracked by this pool.
  while (PoolableGameObject* clone = PopAlive()) {
    GetRuntime().Destroy(clone->Owner());
  }
  _liveNode.reset();
  _numOfActiveObjs = 0;
  _initialized = false;
  pooled_.clear();
  live_.clear();
  spareNodes_.clear();
  ++generation_;
}

}  // namespace PlinthPooler
