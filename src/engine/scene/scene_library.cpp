#include "engine/scene/scene_library.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <optional>
#include <thread>
#include <utility>

#include "engine/assets/console.h"
#include "engine/assets/resources.h"
#include "engine/core/runtime.h"

namespace engine {

namespace {

constexpr float kReadShare = 0.5f;      // reading and expanding the files
constexpr float kPreparedShare = 0.9f;  // and decoding what the scene shows and plays
// A document untouched for one to two of these is let go.
constexpr double kDocumentSweepSeconds = 2.0;

// Which fields of which component types name assets, taken on the main thread so that the
// background thread need not look at the type registry.
struct AssetField {
  std::string name;
  std::string kind;
};
using AssetFields = std::map<std::string, std::vector<AssetField>, std::less<>>;

AssetFields CollectAssetFields(TypeRegistry& types) {
  AssetFields fields;
  for (const TypeInfo* type : types.All()) {
    for (const auto& field : type->fields) {
      if (Resources::IsAssetKind(field.kind)) fields[type->name].push_back({field.name, std::string(field.kind)});
    }
  }
  return fields;
}

struct AssetUse {
  std::string name;
  std::string kind;
};

void FindAssets(const SceneNode& node, const AssetFields& fields, std::vector<AssetUse>& uses) {
  auto found = fields.find(node.tag);
  for (const auto& [attribute, value] : node.attributes) {
    if (found == fields.end() || value.empty() || value == "none") break;
    for (const auto& field : found->second) {
      if (field.name == attribute) uses.push_back({value, field.kind});
    }
  }
  for (const auto& child : node.children) FindAssets(child, fields, uses);
}

}  // namespace

// A scene being read on its own thread. The thread writes `tree`, `error` and `keep` and then sets
// `ready`; the main thread reads them only after that.
struct SceneLibrary::Background {
  std::shared_ptr<SceneLoad> load;
  bool coded = false;  // a registered builder: nothing to read
  std::optional<SceneNode> tree;
  std::string error;
  std::vector<std::shared_ptr<const void>> keep;  // decoded assets, held until the objects hold them
  std::atomic<bool> ready{false};
  std::thread thread;
};

SceneLibrary::SceneLibrary(Runtime& runtime)
    : runtime_(runtime),
      resources_(runtime.Local<Resources>()),
      console_(runtime.Local<Console>()),
      source_(resources_) {
  runtime_.AddSystem(*this);
}

SceneLibrary::~SceneLibrary() {
  for (auto& background : background_) {
    if (background->thread.joinable()) background->thread.join();
  }
  runtime_.RemoveSystem(*this);
}

void SceneLibrary::Register(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }

void SceneLibrary::Report(const std::string& error, std::string* out) {
  console_.LogError(error);
  if (out != nullptr) *out = error;
}

std::vector<std::string> SceneLibrary::SceneNames() const {
  std::vector<std::string> names;
  for (const auto& [name, builder] : builders_) names.push_back(name);
  std::error_code ignored;
  const std::filesystem::path folder = resources_.Root() / SceneSource::kFolder;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
    if (entry.is_regular_file() && entry.path().extension() == ".xml") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

bool SceneLibrary::LoadScene(std::string_view name, std::string* error) {
  if (builders_.find(name) != builders_.end()) return Activate(name, nullptr, error);
  std::string reason;
  auto tree = source_.ReadScene(name, reason);
  if (!tree) {
    Report(reason, error);
    return false;
  }
  return Activate(name, &*tree, error);
}

bool SceneLibrary::Activate(std::string_view name, const SceneNode* tree, std::string* error) {
  Scene& scene = runtime_.ReplaceScenes(std::string(name));
  ids_.clear();
  if (tree == nullptr) {
    builders_.find(name)->second(runtime_);
  } else {
    SceneBuilder builder(runtime_, resources_);
    std::string reason;
    if (!builder.Build(*tree, nullptr, reason)) {
      Report(reason, error);
      return false;
    }
    ids_ = builder.TakeIds();
  }
  ReleaseUnusedAfterFrame();
  sceneLoaded.Raise(scene);
  return true;
}

std::shared_ptr<SceneLoad> SceneLibrary::LoadSceneAsync(std::string_view name) {
  auto background = std::make_unique<Background>();
  background->load = std::make_shared<SceneLoad>(std::string(name));
  if (builders_.find(name) != builders_.end()) {
    background->coded = true;
    background->load->progress_ = kPreparedShare;
    background->ready = true;
  } else {
    Background& work = *background;
    work.thread = std::thread([this, &work, fields = CollectAssetFields(runtime_.Types())] {
      work.tree = source_.ReadScene(work.load->SceneName(), work.error);
      work.load->progress_ = kReadShare;
      std::vector<AssetUse> uses;
      if (work.tree) FindAssets(*work.tree, fields, uses);
      for (std::size_t i = 0; i < uses.size(); ++i) {
        // A name that fails here fails again, with its line, when the objects are made.
        std::shared_ptr<const void> asset = resources_.Preload(uses[i].kind, uses[i].name);
        if (asset) work.keep.push_back(std::move(asset));
        float done = static_cast<float>(i + 1) / static_cast<float>(uses.size());
        work.load->progress_ = kReadShare + (kPreparedShare - kReadShare) * done;
      }
      work.load->progress_ = kPreparedShare;
      work.ready = true;
    });
  }
  auto load = background->load;
  background_.push_back(std::move(background));
  return load;
}

void SceneLibrary::BeforeUpdate() {
  // What only the scene before held goes, with its rasters, rather than staying for good; the C
  // heap keeps freed pages of its own accord, so they are handed back to the system too.
  if (std::exchange(releaseDue_, false)) {
    resources_.ReleaseUnused();
    malloc_trim(0);
  }
  ReleaseIdleDocuments();
  // Finished loads are taken out first: a scene made here may start another load.
  std::vector<std::unique_ptr<Background>> finished;
  for (auto it = background_.begin(); it != background_.end();) {
    if ((*it)->ready) {
      if ((*it)->thread.joinable()) (*it)->thread.join();
      finished.push_back(std::move(*it));
      it = background_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& work : finished) {
    SceneLoad& load = *work->load;
    if (!work->coded && !work->tree) {
      Report(work->error, &load.error_);
    } else {
      Activate(load.SceneName(), work->coded ? nullptr : &*work->tree, &load.error_);
    }
    load.progress_ = 1;
    load.done_ = true;
    load.completed.Raise(load);
  }
}

// Pictures are rasterised in bursts, when a screen comes or a size changes; in between, the parsed
// documents only take room. Swept in frames that run anyway, so that an idle device is not woken.
void SceneLibrary::ReleaseIdleDocuments() {
  const double now = runtime_.GetTime().realtimeSinceStartup;
  if (now - documentsSweptAt_ < kDocumentSweepSeconds) return;
  documentsSweptAt_ = now;
  if (resources_.ReleaseIdleDocuments() > 0) malloc_trim(0);
}

void SceneLibrary::EndOfFrame() { releaseDue_ = releaseDue_ || std::exchange(releasePending_, false); }

double SceneLibrary::NextFrameDue() const {
  const bool work = Loading() || releasePending_ || releaseDue_;
  return work ? runtime_.GetTime().realtimeSinceStartup : kNoFrameDue;
}

GameObject* SceneLibrary::Instantiate(std::string_view templateName, GameObject* parent,
                                      const TemplateArguments& arguments, std::string* error) {
  std::string reason;
  auto tree = source_.ReadTemplate(templateName, arguments, reason);
  SceneBuilder builder(runtime_, resources_);
  if (!tree || !builder.Build(*tree, parent, reason)) {
    Report(reason, error);
    return nullptr;
  }
  return builder.Roots().front();
}

GameObject* SceneLibrary::FindById(std::string_view id) const {
  auto found = ids_.find(std::string(id));
  return found == ids_.end() ? nullptr : found->second.Get();
}

}  // namespace engine
