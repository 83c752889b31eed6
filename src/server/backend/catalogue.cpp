/*
 * Reads the catalogue file, checks it as a whole and then answers lookups by version and item id.
 * Load either returns a complete catalogue or throws, so the lookups need not check the items
 * again. There is one version; other names yield null.
 */
#include "server/backend/catalogue.h"

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "wire/backend/json_document.h"

namespace server::backend {
namespace {

struct CatalogueFile {
  std::string catalogVersion;
  std::vector<wire::backend::CatalogItem> catalog;
  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v.Field("CatalogVersion", self.catalogVersion, wire::backend::limits::kCatalogVersion);
    v.Field("Catalog", self.catalog, wire::backend::limits::kItems);
  }
};

}  // namespace

Catalogue Catalogue::Load(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error("catalogue " + file.string() + ": cannot be read");
  std::ostringstream text;
  text << stream.rdbuf();
  std::string reason;
  auto read = wire::backend::Decode<CatalogueFile>(text.str(), &reason);
  // Looks at the version only if decoding worked; otherwise reason keeps what the decoder wrote.
  if (read && read->catalogVersion != wire::backend::kCatalogueMain) reason = "CatalogVersion is not Main";
  std::set<std::string> ids;
  // An empty list stands in after a failed decode. The loop does not stop at the first problem, so
  // the error names the last one found.
  for (const auto& item : read ? read->catalog : std::vector<wire::backend::CatalogItem>{}) {
    if (item.itemId.empty()) reason = "an item has no ItemId";
    if (!ids.insert(item.itemId).second) reason = "the item " + item.itemId + " is listed twice";
  }
  if (!read || !reason.empty()) throw std::runtime_error("catalogue " + file.string() + ": " + reason);
  return Catalogue(std::move(read->catalog));
}

// The pointer leads into this catalogue and is good only while the catalogue lives unchanged.
const std::vector<wire::backend::CatalogItem>* Catalogue::Version(std::string_view version) const {
  return version == wire::backend::kCatalogueMain ? &main_ : nullptr;
}

// An unknown version and an unknown item both give null. Load has ruled out duplicate ids, so in a
// loaded catalogue the first match is the only one.
const wire::backend::CatalogItem* Catalogue::Find(std::string_view version, std::string_view itemId) const {
  const auto* items = Version(version);
  if (items == nullptr) return nullptr;
  for (const auto& item : *items) {
    if (item.itemId == itemId) return &item;
  }
  return nullptr;
}

}  // namespace server::backend
