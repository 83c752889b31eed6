#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "wire/backend/catalogue.h"

namespace server::backend {

// The shop's catalogues, read once from the content folder's catalogue file.
class Catalogue {
 public:
  Catalogue() = default;
  explicit Catalogue(std::vector<wire::backend::CatalogItem> main) : main_(std::move(main)) {}
  // Throws std::runtime_error with the file and the reason when the file is missing or wrong.
  static Catalogue Load(const std::filesystem::path& file);

  // None for a catalogue version that does not exist.
  const std::vector<wire::backend::CatalogItem>* Version(std::string_view version) const;
  const wire::backend::CatalogItem* Find(std::string_view version, std::string_view itemId) const;

 private:
  std::vector<wire::backend::CatalogItem> main_;
};

}  // namespace server::backend
