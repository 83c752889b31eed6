#pragma once

#include <memory>

#include "toolbox/core/singleton_behaviour.h"
#include "toolbox/storage/local_storage_provider.h"

namespace Kestrune::ToolBox::Common::Utilities::Storage {

// Owns the local store: loads it when set up, saves it at quit.
class StorageManager : public Core::SingletonBehaviour<StorageManager> {
 public:
  static constexpr std::string_view kTypeName = "StorageManager";
  static void Describe(engine::TypeBuilder<StorageManager>& /*type*/) {}

  static StorageProvider& Local();

  void initialize() override;
  void OnApplicationQuit() override;

 private:
  std::unique_ptr<LocalStorageProvider> _localStorageProvider;
};

}  // namespace Kestrune::ToolBox::Common::Utilities::Storage
