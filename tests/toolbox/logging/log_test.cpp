/*
 * These tests write lines through the static Log calls and read them back from the test device's
 * console, or from a RecordingSink registered beside it. The fixture's constructor sets the level
 * to VERBOSE, turns stack traces off and clears the console, so each test body starts with an
 * empty one. Lines() and CountLines() flush before they read, while console().Entries() does not.
 * Tests about when a line arrives therefore read the entries directly.
 */
#include <cctype>
#include <memory>
#include <stdexcept>

#include "toolbox/logging/log_handler.h"
#include "toolbox/support/toolbox_device.h"

namespace {

using Kestrune::ToolBox::Common::Utilities::Logger::ILoggerSink;
using Kestrune::ToolBox::Common::Utilities::Logger::LogList;
using Kestrune::ToolBox::Common::Utilities::Logger::Handler::LogHandler;

// Counts a push before it can fail, so a call that throws still shows in pushes but adds nothing
// to lines.
class RecordingSink : public ILoggerSink {
 public:
  explicit RecordingSink(std::string name) : name_(std::move(name)) {}
  const std::string& Name() const override { return name_; }
  void Push(const LogList& list) override {
    ++pushes;
    if (fail) throw std::runtime_error("sink broke");
    for (const auto& entry : list) lines.push_back(entry);
  }
  std::string name_;
  int pushes = 0;
  bool fail = false;
  LogList lines;
};

class LogTest : public toolbox_testing::ToolboxTest {};

TEST_F(LogTest, LineCarriesIdentifierLevelLocalTimeAndMessage) {
  Log::Info("GAMEPLAY: GET-MOVE: Token number is invalid => {0}", 7);
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 1U);
  const std::string prefix = "com.tumbleyard.game: INFO: ";
  // Stops the test here on a mismatch, because substr below throws when its start lies past the
  // end of the line.
  ASSERT_TRUE(lines[0].starts_with(prefix));
  std::string time = lines[0].substr(prefix.size(), 12);  // HH.MM.SS.mmm
  // The twelve characters are four numbers of 2, 2, 2 and 3 digits with dots at 2, 5 and 8; the
  // next loop checks the remaining nine positions.
  for (std::size_t i : {2U, 5U, 8U}) EXPECT_EQ(time[i], '.');
  for (std::size_t i : {0U, 1U, 3U, 4U, 6U, 7U, 9U, 10U, 11U}) EXPECT_TRUE(std::isdigit(time[i]) != 0) << time;
  EXPECT_EQ(lines[0].substr(prefix.size() + 12), ": GAMEPLAY: GET-MOVE: Token number is invalid => 7");
}

TEST_F(LogTest, ForeignTextIsNeverReadAsAFormat) {
  // Braces inside an argument are plain text: they are neither filled in nor halved.
  Log::Warning("{0} said", std::string("{1} and {{braces}}"));
  // With no arguments the text is not treated as a format at all, so doubled braces stay doubled.
  Log::Warning("no arguments keep {{this}} and {0}");
  // An unclosed placeholder must not lose the line. It is searched for rather than matched at the
  // end, since errors carry a stack section after the message.
  Log::Error("broken {0", 3);
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 3U);
  EXPECT_TRUE(lines[0].ends_with(": {1} and {{braces}} said"));
  EXPECT_TRUE(lines[1].ends_with(": no arguments keep {{this}} and {0}"));
  EXPECT_NE(lines[2].find(": broken {0"), std::string::npos);
}

TEST_F(LogTest, MaskDecidesWhatIsKept) {
  Log::setLogLevel(LogLevel::QUIET);
  Log::Debug("dropped");
  Log::Info("dropped");
  Log::Warning("kept");
  EXPECT_EQ(Lines().size(), 1U);
  console().Clear();
  // The change is announced as INFO, which QUIET would drop, so the new level has to be in force
  // before the announcement is logged.
  Log::setLogLevel(LogLevel::VERBOSE);
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 1U);
  EXPECT_NE(lines[0].find(": INFO: "), std::string::npos);
  EXPECT_TRUE(lines[0].ends_with(": LOGGER: Log level changed: VERBOSE")) << lines[0];
}

TEST_F(LogTest, ErrorsCarryAStackSectionEvenWithStacksOff) {
  Log::Warning("plain warning");
  Log::Error("an error");
  // Lines() returns only texts; the levels are needed too, so this flushes and then takes the
  // entries themselves.
  auto entries = (Log::Flush(), console().Entries());
  ASSERT_EQ(entries.size(), 2U);
  EXPECT_EQ(entries[0].level, engine::ConsoleLevel::Warning);
  EXPECT_EQ(entries[0].text.find("[STACK]"), std::string::npos);
  EXPECT_EQ(entries[1].level, engine::ConsoleLevel::Error);
  EXPECT_NE(entries[1].text.find("\n[STACK]\n - "), std::string::npos) << entries[1].text;
}

TEST_F(LogTest, SinksAreCheckedOnRegistration) {
  auto sink = std::make_shared<RecordingSink>("EXTRA");
  auto duplicate = std::make_shared<RecordingSink>("EXTRA");
  Log::addSink("", sink);
  Log::addSink("EXTRA", nullptr);
  Log::addSink("EXTRA", sink);
  Log::addSink("EXTRA", duplicate);
  Log::removeSink("MISSING");
  Log::removeSink("");
  EXPECT_EQ(CountLines("LOGGER: addSink: Bad arguments"), 2);
  EXPECT_EQ(CountLines("LOGGER: addSink: Duplicate sink: name=EXTRA"), 1);
  EXPECT_EQ(CountLines("LOGGER: removeSink: Non-existing sink: name=MISSING"), 1);
  EXPECT_EQ(CountLines("LOGGER: removeSink: Bad arguments: name="), 1);
  EXPECT_EQ(duplicate->pushes, 0);
  // Read after the flushes inside CountLines. Removing the sink logs a line of its own, and the
  // unchanged count shows that this line no longer reaches the removed sink.
  int pushes = sink->pushes;
  Log::removeSink("EXTRA");
  Log::Flush();
  EXPECT_EQ(sink->pushes, pushes);
  EXPECT_EQ(CountLines("LOGGER: removeSink: Sink removed: name=EXTRA"), 1);
}

TEST_F(LogTest, FlushWithEmptyBufferStillCallsSinks) {
  auto sink = std::make_shared<RecordingSink>("EXTRA");
  Log::addSink("EXTRA", sink);
  Log::Flush();
  Log::Flush();
  EXPECT_EQ(sink->pushes, 2);
  EXPECT_EQ(sink->lines.size(), 1U);  // the line that announced the sink
}

TEST_F(LogTest, ThrowingSinkKeepsTheBufferForTheNextFlush) {
  // The outcome depends on this sink being called before the console's. Had the console taken the
  // line ahead of the throw, the second flush would deliver it again and leave two entries.
  auto sink = std::make_shared<RecordingSink>("A-FIRST");
  Log::addSink("A-FIRST", sink);
  Log::Flush();
  console().Clear();
  sink->fail = true;
  Log::Warning("survives");
  EXPECT_THROW(Log::Flush(), std::runtime_error);
  sink->fail = false;
  Log::Flush();
  auto entries = console().Entries();
  ASSERT_EQ(entries.size(), 1U);
  EXPECT_TRUE(entries[0].text.ends_with("survives"));
}

TEST_F(LogTest, ImmediateModeHandsEachLineOverAtOnce) {
  Log::enableImmediateMode(true);
  // Cleared after the switch, so that only the line logged next can be counted.
  console().Clear();
  Log::Info("now");
  ASSERT_EQ(console().Entries().size(), 1U);
  Log::enableImmediateMode(false);
}

TEST_F(LogTest, HandlerFlushesOncePerFrame) {
  LogHandler::Instance();
  Log::Info("buffered");
  // Reads without flushing: the line is still in the buffer, and only the frame run by Step()
  // hands it over.
  EXPECT_TRUE(console().Entries().empty());
  device.Step();
  EXPECT_EQ(console().Entries().size(), 1U);
}

}  // namespace
