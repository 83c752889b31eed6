#include "toolkit/diagnostics/stack_trace.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>

#include "toolkit/text/composite_format.h"

namespace CorbelEngine::Diagnostics {

namespace {

constexpr int kMaxFrames = 64;

std::string Demangle(const char* symbol) {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(symbol, nullptr, nullptr, &status), &std::free);
  return status == 0 && plain ? std::string(plain.get()) : std::string(symbol);
}

// The position of the '(' that opens the parameter list ending at `close`, or npos.
std::size_t MatchingOpen(std::string_view text, std::size_t close) {
  int depth = 0;
  for (std::size_t i = close + 1; i-- > 0;) {
    if (text[i] == ')') ++depth;
    if (text[i] == '(' && --depth == 0) return i;
  }
  return std::string_view::npos;
}

// Where a top-level separator is, ignoring what templates and parentheses enclose.
std::size_t LastTopLevel(std::string_view text, std::string_view separator) {
  int depth = 0;
  std::size_t found = std::string_view::npos;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '<' || c == '(' || c == '{' || c == '[') ++depth;
    if (c == '>' || c == ')' || c == '}' || c == ']') --depth;
    if (depth == 0 && text.substr(i, separator.size()) == separator) found = i;
  }
  return found;
}

}  // namespace

std::vector<void*> CaptureStack(int skipFrames) {
  std::array<void*, kMaxFrames> buffer{};
  int count = backtrace(buffer.data(), kMaxFrames);
  int first = std::min(count, skipFrames + 1);  // this function's own frame too
  return std::vector<void*>(buffer.begin() + first, buffer.begin() + count);
}

std::string StackFrameLine(std::string_view typeName, std::string_view methodName, std::string_view file, int line) {
  std::string filePart;
  if (line > 0 && !file.empty()) {
    std::string path(file);
    for (char& c : path) {
      if (c == '\\') c = '/';
    }
    constexpr std::string_view kAssets = "/Assets/";
    if (auto at = path.find(kAssets); at != std::string::npos) path.erase(0, at + kAssets.size() - 1);
    filePart = toolkit::Format(" (at {0}:{1})", path, line);
  }
  if (typeName.empty() && methodName.empty()) return {};
  return "\n - " + std::string(typeName) + "." + std::string(methodName) + filePart;
}

MethodName SplitMethodName(std::string_view demangled) {
  std::string_view name = demangled;
  if (auto close = name.rfind(')'); close != std::string_view::npos) {
    if (auto open = MatchingOpen(name, close); open != std::string_view::npos && open > 0) name = name.substr(0, open);
  }
  if (auto space = LastTopLevel(name, " "); space != std::string_view::npos) name = name.substr(space + 1);
  auto scope = LastTopLevel(name, "::");
  if (scope == std::string_view::npos) return {"", std::string(name)};
  return {std::string(name.substr(0, scope)), std::string(name.substr(scope + 2))};
}

std::string StackSymbols::Section(const std::vector<void*>& frames) {
  std::string section;
  for (void* address : frames) section += FrameLine(address);
  return section.empty() ? section : "\n[STACK]" + section + "\n";
}

const std::string& StackSymbols::FrameLine(void* address) {
  auto known = lines_.find(address);
  if (known != lines_.end()) return known->second;
  std::string line;
  Dl_info info{};
  if (dladdr(address, &info) != 0 && info.dli_sname != nullptr) {
    MethodName method = SplitMethodName(Demangle(info.dli_sname));
    line = StackFrameLine(method.typeName, method.methodName, {}, 0);
  }
  return lines_.emplace(address, std::move(line)).first->second;
}

}  // namespace CorbelEngine::Diagnostics
