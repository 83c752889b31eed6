/*
 * Checks which files a content folder serves, with which content type, and which requests it
 * refuses. The fixture lays out a small tree on disk, with links leading out of the content folder
 * and within it, before it creates the file service on that folder. The tests then pass a method
 * and path straight to Handle and compare status, body and type.
 */
#include "server/content/content_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace {

// A content folder with a file beside it, outside, that no request may reach.
class ContentFilesTest : public testing::Test {
 protected:
  ContentFilesTest() {
    std::filesystem::create_directories(root_ / "content" / "locale");
    std::filesystem::create_directories(root_ / "content" / "art");
    Write(root_ / "secret.txt", "outside");
    Write(root_ / "content" / "config.json", "{}");
    Write(root_ / "content" / "locale" / "en-US.lang", "<resources/>");
    Write(root_ / "content" / "art" / "a.png", "png");
    Write(root_ / "content" / "art" / "b.SVG", "<svg/>");
    Write(root_ / "content" / "notes.bin", "bytes");
    // Two links lead outside, one to the secret file and one to the folder above, and must not be
    // served. The third points to a file within the content folder and must work.
    std::filesystem::create_symlink(root_ / "secret.txt", root_ / "content" / "escape.txt");
    std::filesystem::create_directory_symlink(root_, root_ / "content" / "up");
    std::filesystem::create_symlink(root_ / "content" / "config.json", root_ / "content" / "inside.json");
    files_ = std::make_unique<server::content::ContentFiles>(root_ / "content");
  }
  // remove_all deletes a link itself and does not follow it, so "up", which points back at root_,
  // causes no loop.
  ~ContentFilesTest() override { std::filesystem::remove_all(root_); }

  // The temporary stream closes at the end of the statement, so the text is on file when the next
  // line runs.
  static void Write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

  std::filesystem::path root_ = std::filesystem::temp_directory_path() / ("content-test-" + std::to_string(::getpid()));
  std::unique_ptr<server::content::ContentFiles> files_;
};

TEST_F(ContentFilesTest, PathsThatCouldLeaveTheFolderAreRefused) {
  const std::string secret = (root_ / "secret.txt").string();
  // "/locale/../config.json" would end inside the folder and is refused all the same. The two
  // forms of the secret's absolute path matter because joining a folder with an absolute path
  // drops the folder. The length 17 keeps the zero byte in the string: 12 characters, the zero,
  // then 4 more.
  for (const std::string& path : {
           std::string("/../secret.txt"),
           std::string("/locale/../../secret.txt"),
           std::string("/locale/../config.json"),
           std::string("/./config.json"),
           std::string("/.."),
           std::string("/"),
           std::string(""),
           std::string("config.json"),
           std::string("/") + secret,
           "/" + secret.substr(1),
           std::string("/escape.txt"),
           std::string("/up/secret.txt"),
           std::string("/..\\secret.txt"),
           std::string("/config.json\0.png", 17),
           std::string("/locale"),
           std::string("/missing.json"),
           "/" + std::string(2000, 'a'),
       }) {
    const auto reply = files_->Handle("GET", path);
    // Forbidden, malformed and missing paths get the same 404, so the status does not tell them
    // apart.
    EXPECT_EQ(reply.status, 404) << path;
    EXPECT_NE(reply.body, "outside") << path;
  }
}

TEST_F(ContentFilesTest, FilesAreServedWithTheirTypes) {
  // The doubled slash still finds the file, and "b.SVG" shows that the extension's case does not
  // matter. An extension without a known type, like ".bin", falls back to plain bytes.
  const std::vector<std::tuple<std::string, std::string, std::string>> cases{
      {"/config.json", "{}", "application/json; charset=utf-8"},
      {"//config.json", "{}", "application/json; charset=utf-8"},
      {"/inside.json", "{}", "application/json; charset=utf-8"},
      {"/locale/en-US.lang", "<resources/>", "application/xml; charset=utf-8"},
      {"/art/a.png", "png", "image/png"},
      {"/art/b.SVG", "<svg/>", "image/svg+xml"},
      {"/notes.bin", "bytes", "application/octet-stream"},
  };
  for (const auto& [path, body, type] : cases) {
    const auto reply = files_->Handle("GET", path);
    EXPECT_EQ(reply.status, 200) << path;
    EXPECT_EQ(reply.body, body) << path;
    EXPECT_EQ(reply.contentType, type) << path;
  }
}

TEST_F(ContentFilesTest, OnlyReadingIsAnswered) {
  EXPECT_EQ(files_->Handle("HEAD", "/config.json").status, 200);
  for (const char* method : {"POST", "PUT", "DELETE", "PATCH"}) {
    EXPECT_EQ(files_->Handle(method, "/config.json").status, 405) << method;
  }
}

TEST_F(ContentFilesTest, FilesPastTheBoundAreNotSent) {
  // Growing the file to one byte past the bound gives the smallest size that must be refused,
  // without writing the content out.
  std::filesystem::resize_file(root_ / "content" / "notes.bin", server::content::kMaxContentFileBytes + 1);
  const auto reply = files_->Handle("GET", "/notes.bin");
  EXPECT_EQ(reply.status, 403);
  EXPECT_TRUE(reply.body.empty());
}

}  // namespace
