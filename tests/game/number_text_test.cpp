/*
 * Checks fillNumberText against a table of formats, numbers and exact results, covering flags and
 * widths, unknown conversions, and too few or too many numbers.
 */
#include "game/core/number_text.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  const char* format;
  std::initializer_list<int> numbers;
  const char* expected;
};

TEST(NumberText, TakesOnlyItsOwnConversionsAndCopiesTheRest) {
  // Numbers are used from left to right by %d and %i only; %% becomes one percent sign without
  // using any.
  const Case cases[] = {
      {"Chapter %d, level %d", {2, 1}, "Chapter 2, level 1"},
      {"Combo x%i", {-3}, "Combo x-3"},
      {"%s and %d", {5}, "%s and 5"},    // a stray %s is text, and takes no number
      {"%d then %d", {7}, "7 then %d"},  // more conversions than numbers
      {"%d", {1, 2}, "1"},
      {"100%% of %d", {3}, "100% of 3"},
      {"%05d|%-3d|%3d|%+d", {42, 4, 7, 9}, "00042|4  |  7|+9"},
      {"%-05d", {-7}, "-7   "},
      {"%x %n %", {1}, "%x %n %"},
      {"", {1}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fillNumberText(c.format, c.numbers), c.expected) << c.format;
  }
}

}  // namespace
