#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace CorbelEngine::Diagnostics {

// Return addresses of the calling thread, innermost first. Capturing is cheap; naming the frames is
// not, so it waits until a line is written.
std::vector<void*> CaptureStack(int skipFrames);

// One frame's line of a stack section: "\n - Type.Method" with " (at path:line)" when the frame has
// a file and a positive line; empty when the frame has no method.
std::string StackFrameLine(std::string_view typeName, std::string_view methodName, std::string_view file, int line);

// Splits a demangled function name into its scope and its own name, without return type or
// parameters: "void a::B::c(int) const" gives "a::B" and "c".
struct MethodName {
  std::string typeName;
  std::string methodName;
};
MethodName SplitMethodName(std::string_view demangled);

// Names frames through the dynamic symbol tables, remembering each address once named.
class StackSymbols {
 public:
  // "\n[STACK]" + frame lines + "\n", or empty when no frame has a name.
  std::string Section(const std::vector<void*>& frames);

 private:
  const std::string& FrameLine(void* address);
  std::unordered_map<void*, std::string> lines_;
};

}  // namespace CorbelEngine::Diagnostics
