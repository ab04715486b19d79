// tools_common: manifest lines and words, the Lua entries and the dependency file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tools/common/lua_entries.h"
#include "tools/common/manifest_reader.h"
#include "tools/common/tool_files.h"

namespace fs = std::filesystem;

TEST(ManifestReader, CommentsAndBlankLinesAreSkippedButCounted) {
  std::string error;
  tools::ManifestReader in(
      "# heading\n\n  texture t a.png # the sheet\nfill #FFFFFF\nframe a.svg#id\n", "m", error);
  std::vector<std::vector<std::string>> seen;
  while (in.Next()) {
    seen.push_back(in.words());
    if (seen.size() == 1) {
      in.Fail("here");
      // The line keeps its indent and trailing comment, unlike the words.
      EXPECT_EQ(in.line(), "  texture t a.png # the sheet");
    }
  }
  // A '#' that opens a colour or sits inside a word does not start a comment.
  const std::vector<std::vector<std::string>> want = {
      {"texture", "t", "a.png"}, {"fill", "#FFFFFF"}, {"frame", "a.svg#id"}};
  EXPECT_EQ(seen, want);
  EXPECT_EQ(error, "m:3: here");
  // Past the end, the last line read, 5, is still the one named.
  EXPECT_FALSE(in.Fail("after"));
  EXPECT_EQ(error, "m:5: after");
  EXPECT_FALSE(in.FailWhole("whole"));
  EXPECT_EQ(error, "m:0: whole");
}

TEST(ManifestWords, NumbersAndColoursTakeOnlyTheirOwnForm) {
  int n = -1;
  EXPECT_TRUE(tools::ToInt("-8", -8, 8, n));
  EXPECT_EQ(n, -8);
  // Base 0 lets the 0x prefix through; without that argument "0x4" is refused below.
  EXPECT_TRUE(tools::ToInt("0x41", 0, 0xFFFF, n, 0));
  EXPECT_EQ(n, 0x41);
  // "9" is a proper number but passes the upper limit of 8.
  for (const char* bad : {"", "9", "3px", "0x4"}) EXPECT_FALSE(tools::ToInt(bad, 0, 8, n)) << bad;

  unsigned c = 0;
  EXPECT_TRUE(tools::ToColor("#F7a93B", c));
  EXPECT_EQ(c, 0xF7A93Bu);
  // The signed forms have the right length, so counting characters alone would accept them.
  for (const char* bad : {"#-00001", "#+fffff", "F7A93B", "#F7A93", "#F7A93BB", "#GGGGGG"}) {
    EXPECT_FALSE(tools::ToColor(bad, c)) << bad;
  }
}

TEST(LuaEntries, SpriteCounterIsANumberOrAQuotedName) {
  tools::SpriteFields s;
  s.texture = "sheet \"a\\b\"";
  s.w = 10;
  s.h = 12;
  s.frames = 3;
  EXPECT_EQ(tools::SpriteEntry("x", s),
            "SPRITES[\"x\"] = { \"sheet \\\"a\\\\b\\\"\", 0, 0, 10, 12, 3, \"no_anim\", 0, 0, 0, "
            "\"\", 0, 0 }\n");
  // All digits go out bare as a number, while 12x needs quotes.
  s.counter = "120";
  EXPECT_NE(tools::SpriteEntry("x", s).find(", 3, 120, "), std::string::npos);
  s.counter = "12x";
  EXPECT_NE(tools::SpriteEntry("x", s).find(", 3, \"12x\", "), std::string::npos);
}

TEST(ToolFiles, DepFileEscapesWhatMakeWouldSplit) {
  // The process id keeps runs at the same time apart.
  const fs::path dir = fs::temp_directory_path() / ("tools_common_" + std::to_string(getpid()));
  const fs::path dep = dir / "made" / "a.d";  // the folder is made on the way
  ASSERT_TRUE(tools::WriteDepFile(dep, "out/a b.lua", {"art/#1.svg", "c:\\x.svg"}));
  std::string text;
  ASSERT_TRUE(tools::ReadFile(dep, text));
  // Escaped are the space, the '#' and the backslash, so c:\x.svg doubles its one backslash.
  EXPECT_EQ(text, "out/a\\ b.lua: art/\\#1.svg c:\\\\x.svg\n");
  EXPECT_FALSE(tools::ReadFile(dir / "missing", text));
  fs::remove_all(dir);
}
