/*
 * Checks how a stack frame and a full function signature turn into text, and that a captured stack
 * becomes one delimited section.
 */
#include "toolkit/diagnostics/stack_trace.h"

#include <gtest/gtest.h>

namespace {

using CorbelEngine::Diagnostics::SplitMethodName;
using CorbelEngine::Diagnostics::StackFrameLine;

TEST(StackTrace, FrameLinesAndMethodNames) {
  EXPECT_EQ(StackFrameLine("Board", "Move", "", 0), "\n - Board.Move");
  // The path is cut through its Assets folder and its backslashes become slashes; a path without
  // such a folder stays whole.
  EXPECT_EQ(StackFrameLine("Board", "Move", "C:\\game\\Assets\\Scripts\\Board.cs", 12),
            "\n - Board.Move (at /Scripts/Board.cs:12)");
  EXPECT_EQ(StackFrameLine("Board", "Move", "C:\\src\\Board.cs", 3), "\n - Board.Move (at C:/src/Board.cs:3)");
  EXPECT_EQ(StackFrameLine("", "", "a.cs", 3), "");
  // The spaces, commas and :: inside the parameter list must not shift the split, which falls at
  // the last :: before the parameters.
  auto method = SplitMethodName("void Kestrune::Board<int>::Move(int, std::vector<int, std::allocator<int> >) const");
  EXPECT_EQ(method.typeName, "Kestrune::Board<int>");
  EXPECT_EQ(method.methodName, "Move");
  EXPECT_EQ(SplitMethodName("main").typeName, "");
}

TEST(StackTrace, ASectionNamesTheCallersFrames) {
  CorbelEngine::Diagnostics::StackSymbols symbols;
  const std::string section = symbols.Section(CorbelEngine::Diagnostics::CaptureStack(0));
  EXPECT_TRUE(section.starts_with("\n[STACK]\n - ")) << section;
  EXPECT_TRUE(section.ends_with("\n")) << section;
}

}  // namespace
