/*
 * Looks up types, members and attributes through ReflectionUtils, and converts values whose type
 * is known only at run time. The fixture registers the toolkit's types with a new device for each
 * test, so the lookups by name run after that registration. The attribute test reads metadata
 * attached to the timer's type and fields, while the conversion test needs no fixture because it
 * works on std::any values alone.
 */
#include "toolkit/editor/reflection_utils.h"

#include <gtest/gtest.h>

#include "toolkit/components/timer.h"
#include "toolkit/editor/inspector_attributes.h"
#include "toolkit/editor/value_conversions.h"
#include "toolkit/register_types.h"
#include "toolkit/toolkit_device.h"

namespace {

using CorbelEngine::Utils::ReflectionUtils;
namespace attributes = CorbelEngine::Attributes;

class ReflectionUtilsTest : public testing::Test {
 protected:
  // The device member is constructed before this body runs, so its runtime is ready to take the
  // types.
  ReflectionUtilsTest() { CorbelEngine::RegisterToolkitTypes(device.runtime().Types()); }
  toolkit_testing::ToolkitDevice device;
};

TEST_F(ReflectionUtilsTest, FindsTypesByFullNameOrInsideTheirNamespace) {
  const engine::TypeInfo* full = ReflectionUtils::FindType("CorbelEngine.Timer");
  ASSERT_NE(full, nullptr);
  // The short name must lead to the same TypeInfo object and not to an equal copy, since the
  // pointers are compared.
  EXPECT_EQ(ReflectionUtils::FindType("Timer"), full);
  EXPECT_EQ(ReflectionUtils::FindType("Helper")->name, "Helper");
  EXPECT_EQ(ReflectionUtils::FindType("NoSuchType"), nullptr);
}

TEST_F(ReflectionUtilsTest, MembersAreFoundByNameAndMissingOnesAnswerNothing) {
  const engine::TypeInfo& timer = *ReflectionUtils::FindType("CorbelEngine.Timer");
  ASSERT_NE(ReflectionUtils::GetCachedProperty(timer, "maxValue"), nullptr);
  EXPECT_EQ(ReflectionUtils::GetCachedProperty(timer, "nothing"), nullptr);
  EXPECT_NE(ReflectionUtils::GetCachedMethod(timer, "StartTimer"), nullptr);
  // The failed property lookup above must leave the console empty, so probing for a member makes
  // no noise.
  EXPECT_TRUE(device.ConsoleTexts().empty());
}

TEST_F(ReflectionUtilsTest, TheFirstHandlerOfANameWins) {
  engine::TypeInfo overloaded;
  overloaded.name = "Overloaded";
  overloaded.handlers.push_back({"Play", engine::ArgumentKind::None, {}});
  overloaded.handlers.push_back({"Play", engine::ArgumentKind::String, {}});
  // Both handlers stay in the method list, but the cache by name keeps the None one that was
  // pushed first; the String one does not overwrite it.
  const auto& described = ReflectionUtils::Describe(overloaded);
  EXPECT_EQ(described.methods.size(), 2U);
  EXPECT_EQ(described.methodsCache.at("Play")->argument, engine::ArgumentKind::None);
}

TEST_F(ReflectionUtilsTest, TheTimersInspectorIsDeclaredWithItsFields) {
  const engine::TypeInfo& timer = *ReflectionUtils::FindType("CorbelEngine.Timer");
  EXPECT_EQ(ReflectionUtils::AttributesOf<attributes::OverrideInspectorAttribute>(timer.attributes).size(), 1U);
  // FindField's result is dereferenced unchecked, so a renamed timer field crashes this test
  // instead of failing an expectation.
  const auto group = [&](std::string_view field) {
    return ReflectionUtils::AttributesOf<attributes::AccordionAttribute>(timer.FindField(field)->attributes);
  };
  EXPECT_EQ(group("maxValue").front()->Title(), "Parameters");
  EXPECT_EQ(group("reverse").front()->Title(), "Options");
  const auto visible =
      ReflectionUtils::AttributesOf<attributes::VisibleIfAttribute>(timer.FindField("endsColor")->attributes);
  ASSERT_EQ(visible.size(), 1U);
  EXPECT_EQ(visible.front()->MemberName(), "changeColor");
  const auto message =
      ReflectionUtils::AttributesOf<attributes::MessageAttribute>(timer.FindField("reverse")->attributes);
  EXPECT_EQ(message.front()->Message(), "from duration to 0 instead of to duration ");
  EXPECT_EQ(
      ReflectionUtils::AttributesOf<attributes::CorbelHeaderAttribute>(timer.FindField("__help__")->attributes).size(),
      1U);
}

TEST(ValueConversionsTest, EachTableTakesItsSourcesExactly) {
  // 2.5 is nonzero and so gives true; -2.7 drops its fraction toward zero and gives -2, where
  // rounding down would give -3.
  EXPECT_EQ(ReflectionUtils::Convert<bool>(std::any(2.5f)), true);
  EXPECT_EQ(ReflectionUtils::Convert<int>(std::any(-2.7f)), -2);
  EXPECT_EQ(ReflectionUtils::Convert<float>(std::any(true)), 1.0f);
  EXPECT_EQ(ReflectionUtils::Convert<float>(std::any(std::uint8_t{7})), 7.0f);
  EXPECT_EQ(ReflectionUtils::Convert<int>(std::any(3.0)), std::nullopt);  // a double is in no table
  // A target with fewer components takes the leading ones: 1, 2 and 3 from the rectangle, whose 4
  // is dropped.
  EXPECT_EQ(ReflectionUtils::Convert<glm::vec3>(std::any(engine::gfx::Rect{1, 2, 3, 4})), glm::vec3(1, 2, 3));
  EXPECT_EQ(ReflectionUtils::Convert<glm::vec2>(std::any(engine::gfx::Color{0.1f, 0.2f, 0.3f, 1})),
            glm::vec2(0.1f, 0.2f));
  const auto colour = ReflectionUtils::Convert<engine::gfx::Color>(std::any(glm::vec2(1, 1)));
  // Components that the source lacks become 0, alpha included, so a colour made from a two-part
  // vector is fully transparent.
  EXPECT_EQ(colour, (engine::gfx::Color{1, 1, 0, 0}));
  const auto rotation = ReflectionUtils::Convert<engine::Quaternion>(std::any(glm::vec4(1, 2, 3, 4)));
  // The vector's last number must land in w; handing the four numbers over in w-first order would
  // put 1 there.
  EXPECT_EQ(rotation->w, 4);
  EXPECT_EQ(ReflectionUtils::Convert<glm::vec2>(std::any(glm::vec2(5, 6))), glm::vec2(5, 6));
}

}  // namespace
