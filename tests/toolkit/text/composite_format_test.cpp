/*
 * Checks the text formatter that fills numbered placeholders such as {0} from a list of arguments.
 * One table pairs formats and arguments with the exact expected text, a second lists malformed
 * formats, which must come back unchanged, and a last test compares the variadic form with the
 * list form.
 */
#include "toolkit/text/composite_format.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

enum class Colour { Red, Green, Blue };
enum class Unnamed { A, B };

}  // namespace

// A specialization has to stand in a namespace that encloses the template, so the unnamed
// namespace is closed before it and opened again after it.
template <>
struct engine::EnumNames<Colour> {
  // Names are found by position, so their order must match the enumerators. A value beyond the
  // list, such as 9, is printed as its number.
  static constexpr std::array<std::string_view, 3> names = {"Red", "Green", "Blue"};
};

namespace {

struct Case {
  std::string format;
  std::vector<toolkit::FormatArg> args;
  std::string expected;
};

class CompositeFormatTest : public testing::TestWithParam<Case> {};

TEST_P(CompositeFormatTest, FillsItems) {
  const Case& c = GetParam();
  EXPECT_EQ(toolkit::Format(c.format, c.args), c.expected) << c.format;
}

// The smallest 64-bit value has no positive counterpart in its type, so a formatter that simply
// negates it would overflow.
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();

// Formatting comes before alignment: {0,-5:D3} turns 7 into 007 and then pads it on the right to
// five columns. D counts digits without the sign, so -7 gives -007. Width counts characters and
// not bytes, so é gets three spaces in four columns. Halves round away from zero, 0.125 to 0.13,
// and a negative that rounds to zero loses its sign. In {{{0}}} the outer pairs become single
// braces around the value.
INSTANTIATE_TEST_SUITE_P(
    Items, CompositeFormatTest,
    testing::Values(Case{"{0} and {1}", {true, false}, "True and False"}, Case{"{1}{0}{1}", {1, "x"}, "x1x"},
                    Case{"{0:D2}:{1:D2}", {5, 12}, "05:12"}, Case{"{0:D3}", {-7}, "-007"},
                    Case{"{0:D2}", {-123}, "-123"}, Case{"{0:D}", {kMin64}, "-9223372036854775808"},
                    Case{"{0,5}|", {42}, "   42|"}, Case{"|{0,-5}|", {42}, "|42   |"},
                    Case{"|{0,-5:D3}|", {7}, "|007  |"}, Case{"{0,2}", {"long"}, "long"}, Case{"{0,4}", {"é"}, "   é"},
                    Case{"{{{0}}}", {3}, "{3}"}, Case{"}}{{", {}, "}{"}, Case{"{0}", {"{1} {{ }"}, "{1} {{ }"},
                    Case{"{0}", {0.1}, "0.1"}, Case{"{0}", {2.0}, "2"}, Case{"{0}", {1e-7}, "1E-07"},
                    Case{"{0}", {1e-5}, "1E-05"}, Case{"{0}", {0.0001}, "0.0001"}, Case{"{0}", {1e15}, "1E+15"},
                    Case{"{0}", {123456789012345.0}, "123456789012345"}, Case{"{0}", {-1.5e300}, "-1.5E+300"},
                    Case{"{0}", {0.1F}, "0.1"}, Case{"{0}", {1e7F}, "1E+07"}, Case{"{0}", {-0.0}, "0"},
                    Case{"{0:F2}", {3.14159}, "3.14"}, Case{"{0:F}", {2}, "2.00"},
                    Case{"{0:N0}", {1234567}, "1,234,567"}, Case{"{0:N1}", {-1234.56}, "-1,234.6"},
                    Case{"{0:0.0}", {16.66}, "16.7"}, Case{"{0:0.}", {59.9}, "60"}, Case{"{0:0.##}", {2.5}, "2.5"},
                    Case{"{0:00}", {7}, "07"}, Case{"{0:#.#}", {0.25}, ".3"}, Case{"{0:0.0}", {-0.01}, "0.0"},
                    Case{"{0:F2}", {0.125}, "0.13"}, Case{"{0:0}", {99.5}, "100"}, Case{"{0:X}", {255}, "FF"},
                    Case{"{0:x4}", {255}, "00ff"}, Case{"{0:X}", {std::int8_t{-1}}, "FF"},
                    Case{"{0} {1}", {Colour::Blue, Unnamed::B}, "Blue 1"}, Case{"{0:D}", {Colour::Green}, "1"},
                    Case{"{0}", {static_cast<Colour>(9)}, "9"}, Case{"{0}", {'c'}, "c"},
                    Case{"{0}", {std::uint8_t{200}}, "200"}, Case{"{0}", {std::string("s")}, "s"},
                    Case{"{0:D2}", {true}, "True"}, Case{"{ 0}", {1}, "{ 0}"}, Case{"{0 , 3 }", {1}, "  1"}));

class InvalidFormatTest : public testing::TestWithParam<std::string> {};

TEST_P(InvalidFormatTest, ComesBackAsGiven) {
  // Index 3 is past the end of this list, and index 1 is a double, which the integer formats D and
  // X refuse.
  const std::vector<toolkit::FormatArg> args{1, 2.5, "x"};
  EXPECT_EQ(toolkit::Format(GetParam(), args), GetParam());
}

// One bad item spoils the whole text: "ok {0} then {" comes back with its valid {0} unfilled.
INSTANTIATE_TEST_SUITE_P(Texts, InvalidFormatTest,
                         testing::Values("{0", "{0:D2", "value {3}", "{x}", "{}", "a } b", "{0:Q}", "{1:D2}", "{1:X}",
                                         "{0:D-1}", "{0,}", "{0,x}", "{0:a{b}", "{0:0.0.0}", "{0,1000001}",
                                         "ok {0} then {", "{-1}"));

TEST(CompositeFormat, VariadicFormMatchesTheList) {
  EXPECT_EQ(toolkit::Format("{0}/{1}/{2}", 1, std::string_view("two"), 3.5), "1/two/3.5");
  EXPECT_EQ(toolkit::Format("no items"), "no items");
  // Without arguments index 0 is already out of range, so the format is returned as it is.
  EXPECT_EQ(toolkit::Format("{0}"), "{0}");
}

}  // namespace
