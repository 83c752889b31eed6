/*
 * Gathers the readers into one table that is searched by name, and gives them their shared
 * helpers: loading content files for seeds, and aborting with a message when a promise is broken.
 * The input name set beforehand is kept here and added to that message.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "fuzz/reader.h"

namespace fuzzing {

// A new reader needs a declaration here and an entry in the table below, or FindReader will not
// find it.
extern const Reader kRoomServerReader;
extern const Reader kRoomClientReader;
extern const Reader kMatchEventsReader;
extern const Reader kHttpRequestReader;
extern const Reader kGameConfigReader;
extern const Reader kLanguageFileReader;
extern const Reader kPushDataReader;
extern const Reader kStoredBlobReader;

namespace {

std::string& InputName() {
  static std::string name;
  return name;
}

}  // namespace

std::span<const Reader> Readers() {
  // Static, so the span and the pointers FindReader takes from it stay valid after the call.
  static const Reader readers[] = {kRoomServerReader, kRoomClientReader,   kMatchEventsReader, kHttpRequestReader,
                                   kGameConfigReader, kLanguageFileReader, kPushDataReader,    kStoredBlobReader};
  return readers;
}

const Reader* FindReader(std::string_view name) {
  for (const Reader& reader : Readers()) {
    if (reader.name == name) return &reader;
  }
  return nullptr;
}

std::string ContentFile(const std::string& relativePath) {
  const char* content = std::getenv("TUMBLEYARD_CONTENT");
  // Without the variable the path is relative to the working directory. A file that cannot be
  // opened gives an empty string, not an error.
  std::ifstream file(std::filesystem::path(content != nullptr ? content : "content") / relativePath);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

void SetInputName(std::string name) { InputName() = std::move(name); }

void Expect(bool holds, std::string_view what) {
  if (holds) return;
  std::cerr << "Broken promise: " << what;
  if (!InputName().empty()) std::cerr << " (input " << InputName() << ")";
  std::cerr << std::endl;
  std::abort();
}

}  // namespace fuzzing
