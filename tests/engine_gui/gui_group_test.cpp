// Widget groups built from a Lua array of the game's data: one widget per type code in
// array order, unknown types skipped, lookup by id, the group offset, and broken entries.
#include "engine/gui/gui_group.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/gui/trv_gui_button.h"
#include "engine/gui/trv_gui_check.h"
#include "engine/gui/trv_gui_edit.h"
#include "engine/gui/trv_gui_image.h"
#include "engine/gui/trv_gui_list.h"
#include "engine/gui/trv_gui_slider.h"
#include "engine/gui/trv_gui_text.h"
#include "tests/engine_gui/widget_fixture.h"

namespace {

// Ids in "all" run from 1 to 8, then the ninth entry reuses id 2, and type 9 matches no widget, so
// nine entries give eight widgets. The other two arrays each put one good entry before a broken
// one, which shows what survives a failed load.
constexpr const char* kGameData = R"(
all = {
  { type = 0, name = "button", id = 1 },
  { type = 1, name = "label", id = 2 },
  { type = 2, name = "plain", id = 3 },
  { type = 3, name = "list", id = 4 },
  { type = 4, name = "slider", id = 5 },
  { type = 5, name = "edit", id = 6 },
  { type = 6, name = "check", id = 7 },
  { type = 9, name = "odd", id = 8 },
  { type = 1, name = "tinted", id = 2 },
}
no_name = {
  { type = 0, name = "button", id = 1 },
  { type = 1, id = 2 },
  { type = 2, name = "plain", id = 3 },
}
no_text = {
  { type = 2, name = "plain", id = 1 },
  { type = 1, name = "no_such_text", id = 2 },
}
)";

class Group : public WidgetFixture {
 protected:
  // The temporary stream closes at the end of its statement, so the Lua text is fully on disk
  // before DoFile reads it.
  void SetUp() override {
    WidgetFixture::SetUp();
    std::ofstream(dir_ / "game.lua") << kGameData;
    script_.DoFile((dir_ / "game.lua").string());
  }
  TRV_LuaScript script_;
  GuiGroup group_;
};

// An empty pointer also gives false, so a failed lookup fails the check instead of crashing.
template <class W>
bool Is(const std::shared_ptr<TRV_GUIelement>& w) {
  return std::dynamic_pointer_cast<W>(w) != nullptr;
}

TEST_F(Group, MakesOneWidgetPerTypeCodeAndSkipsUnknownTypes) {
  group_.Load(script_.Get("all"));
  EXPECT_EQ(group_.Size(), 8u);
  EXPECT_TRUE(Is<TRV_GUIButton>(group_.Get(1)));
  EXPECT_TRUE(Is<TRV_GUIText>(group_.Get(2)));
  EXPECT_TRUE(Is<TRV_GUIImage>(group_.Get(3)));
  EXPECT_TRUE(Is<TRV_GUIList>(group_.Get(4)));
  EXPECT_TRUE(Is<TRV_GUISlider>(group_.Get(5)));
  EXPECT_TRUE(Is<TRV_GUIEdit>(group_.Get(6)));
  EXPECT_TRUE(Is<TRV_GUICheck>(group_.Get(7)));
  EXPECT_EQ(group_.Get(8), nullptr);
  // The number in the log is the place in the Lua array, counted from 1 with skipped entries
  // included.
  EXPECT_NE(LogText().find("entry 8 \"odd\": unknown type 9 skipped"), std::string::npos);

  // Every entry holds a widget, so the group's operations reach them all.
  group_.SetPos(0, 0);
  group_.Process();
  group_.Draw();
  EXPECT_FALSE(Drawn().empty());
}

TEST_F(Group, GetAnswersTheFirstEntryOfAnId) {
  group_.Load(script_.Get("all"));
  // Entries 2 and 9 are both text widgets with id 2, so the type can't tell them apart; only the
  // text shows which was returned.
  auto text = std::dynamic_pointer_cast<TRV_GUIText>(group_.Get(2));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetText(), "A%%A") << "\"label\", not \"tinted\"";
  EXPECT_EQ(group_.Get(GUI_GROUP_NO_ID), nullptr);
  EXPECT_EQ(group_.Get(99), nullptr);
}

TEST_F(Group, SetPosMovesEveryWidgetByTheOffset) {
  group_.Load(script_.Get("all"));
  group_.SetPos(100, 50);
  EXPECT_EQ(group_.Get(1)->GetScreenX(), 110);  // button stored at (10, 20)
  EXPECT_EQ(group_.Get(1)->GetScreenY(), 70);
  EXPECT_EQ(group_.Get(3)->GetScreenX(), 200);  // image stored at (100, 50)
  EXPECT_EQ(group_.Get(3)->GetScreenY(), 100);
  // Were offsets added up, x would stay at 110 here; measured from the stored 10 it returns to 10.
  group_.SetPos(0, 0);
  EXPECT_EQ(group_.Get(1)->GetScreenX(), 10) << "from the stored position, not the last one";
}

TEST_F(Group, LoadReplacesTheEntriesAndKeepsThoseBeforeABrokenOne) {
  group_.Load(script_.Get("all"));
  // Holding the old button keeps its memory in use, so the new one can't get the same address and
  // the pointer comparison below is reliable.
  std::shared_ptr<TRV_GUIelement> held = group_.Get(1);
  EXPECT_THROW(group_.Load(script_.Get("no_name")), TRVE_LuaError);
  // Entry 3 is valid but comes after the failure, so it isn't loaded.
  EXPECT_EQ(group_.Size(), 1u);
  EXPECT_NE(group_.Get(1), held) << "a new button";
  EXPECT_EQ(held->GetX(), 10) << "the old one lives on with its holder";
  EXPECT_NE(LogText().find("GuiGroup::Load: entry 2:"), std::string::npos);

  EXPECT_THROW(group_.Load(script_.Get("no_text")), QIniError);
  EXPECT_EQ(group_.Size(), 1u);
  // The previous failed load also left one widget, a button; finding an image proves this load
  // replaced it.
  EXPECT_TRUE(Is<TRV_GUIImage>(group_.Get(1)));
}

}  // namespace
