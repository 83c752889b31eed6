#pragma once

#include <cstdint>
#include <list>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/type_builder.h"

namespace PlinthPooler {

// Told when its object is made by a pool and when a capped pool hands it out again while still in use.
class IGameObjectPoolable {
 public:
  virtual ~IGameObjectPoolable() = default;
  virtual void OnObjectCreated() = 0;
  virtual void OnObjectReused() = 0;
};

// The pool of a template object, carried by the template and by each of its clones. Clones are made
// inactive under a container object, handed out active, and given back. A capped pool that is full
// hands out its oldest clone again.
class PoolableGameObject : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "PoolableGameObject";
  static constexpr std::string_view TEMP_CONTAINER_NAME = "[ObjectPool]";
  static constexpr std::string_view PERSISTED_CONTAINER_NAME = "[Persisted ObjectPool]";
  static void Describe(engine::TypeBuilder<PoolableGameObject>& t) {
    t.Field("persistAcrossScenes", &PoolableGameObject::persistAcrossScenes)
        .Field("releaseOnSceneTransition", &PoolableGameObject::releaseOnSceneTransition)
        .Field("useCap", &PoolableGameObject::useCap)
        .Field("capAmount", &PoolableGameObject::capAmount);
  }

  // Raised with each object a pool makes, and with each pool component made outside one.
  static engine::Event<engine::GameObject&>& onObjectCreation();

  PoolableGameObject* Get();
  void Release();
  void PopulatePool(int numberToPopulate) { AddToPool(numberToPopulate - AmountInPool()); }
  void AddToPool(int numberToAdd);
  void IncrementPool() { AddToPool(1); }
  // Pooled clones, destroyed ones not yet discarded included.
  int AmountInPool() const { return static_cast<int>(pooled_.size()); }
  void ReleaseObjects();
  void ReleaseObjectsAndClearPool();
  void Clear();
  engine::GameObject* container() const;
  int ActiveCount() const { return _numOfActiveObjs; }
  bool IsHandedOut() const { return _isActive; }

  void Awake() override;
  void OnDestroy() override;

  bool persistAcrossScenes = false;
  bool releaseOnSceneTransition = true;
  bool useCap = false;
  int capAmount = 0;

 private:
  using LiveList = std::list<engine::Handle<PoolableGameObject>>;

  void Initialize();
  void OnActiveSceneChanged();
  PoolableGameObject* Reuse();
  PoolableGameObject* PopAlive();
  void ForgetLiveNode(PoolableGameObject& clone);
  void SendCreationMessage();
  bool TracksLive() const { return useCap || persistAcrossScenes; }

  engine::Handle<PoolableGameObject> _originalObject;
  bool _isActive = false;
  int _numOfActiveObjs = 0;
  bool _createMsgSent = false;
  bool _initialized = false;
  // A clone's place in its template's live list; valid while the generation matches the template's.
  std::optional<LiveList::iterator> _liveNode;
  std::uint64_t liveGeneration_ = 0;
  std::vector<engine::Handle<engine::Component>> _poolables;

  std::vector<engine::Handle<PoolableGameObject>> pooled_;  // last given back on top
  LiveList live_;                                           // handed out, oldest first
  LiveList spareNodes_;                                     // recycled into live_ by splicing
  std::uint64_t generation_ = 0;
  engine::Subscription sceneChanged_;
};

}  // namespace PlinthPooler
