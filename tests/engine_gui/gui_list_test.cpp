// The list record over frames of synthetic mouse input: stepping through the items at both
// ends with either arrow, presses that do not count, the loader's limits, placement and the
// item printed literally.
#include "engine/gui/gui_list.h"

#include "tests/engine_gui/gui_fixture.h"

namespace {

using gui_fixture::GuiFixture;

class ListTest : public GuiFixture {
 protected:
  std::string ExtraData() override {
    return R"(
gui_ld.LISTS.l_centre = { "list", 300, 400, 0, "tiny", 2, 5, true, "A", "B" }
gui_ld.LISTS.l_many = { "list", 0, 0, 1, "tiny", 12, 11, true,
                        "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12" }
gui_ld.LISTS.l_short = { "list", 0, 0, 1, "tiny", 3, 0, true, "only one" }
)";
  }
  // l_three at (300, 400): arrow 0 covers (300, 402) to (316, 418), arrow 1 (384, 404) to
  // (400, 416).
  static constexpr int kArrowX[2] = {305, 390};
  void Step(GuiListRec& l, int x, bool down) {
    Frame(x, 410, down);
    l.Update();
  }
  void Click(GuiListRec& l, int arrow) {
    Step(l, kArrowX[arrow], false);
    Step(l, kArrowX[arrow], true);
    Step(l, kArrowX[arrow], false);
  }
};

TEST_F(ListTest, ArrowsStepThroughTheItemsCyclically) {
  GuiListRec l;
  l.SetupFromLd("l_three");
  ASSERT_EQ(l.GetCount(), 3);
  Click(l, 0);
  EXPECT_EQ(l.GetSelected(), 2);  // from the first back to the last
  EXPECT_TRUE(l.WasClicked());
  Click(l, 1);
  Click(l, 1);
  EXPECT_EQ(l.GetSelected(), 1);  // from the last on to the first, then the second
  Click(l, 0);
  EXPECT_EQ(l.GetSelected(), 0);
}

TEST_F(ListTest, PressDraggedOffAnArrowChangesNothing) {
  GuiListRec l;
  l.SetupFromLd("l_three");
  Step(l, kArrowX[1], false);
  Step(l, kArrowX[1], true);
  EXPECT_TRUE(l.WasPressed());
  Step(l, 200, true);
  Step(l, 200, false);
  EXPECT_EQ(l.GetSelected(), 0);
  EXPECT_EQ(l.GetArrowState(1), GUI_REST);
  // A press begun outside an arrow and released over it counts.
  Step(l, 200, true);
  Step(l, kArrowX[1], true);
  Step(l, kArrowX[1], false);
  EXPECT_EQ(l.GetSelected(), 1);
}

TEST_F(ListTest, SelectionStaysInsideTheItems) {
  GuiListRec l;
  l.SetupFromLd("l_three");
  l.SetSelected(3);
  EXPECT_EQ(l.GetSelected(), 0);
  l.SetSelected(2);
  l.SetSelected(-1);
  EXPECT_EQ(l.GetSelected(), 2);

  GuiListRec centre;
  centre.SetupFromLd("l_centre");  // placed with selected 5 of 2 items
  EXPECT_EQ(centre.GetSelected(), 0);

  GuiListRec many;
  many.SetupFromLd("l_many");
  EXPECT_EQ(many.GetCount(), 10);
  EXPECT_STREQ(many.GetItem(9), "10");
  EXPECT_EQ(many.GetSelected(), 0);
  EXPECT_TRUE(Logged("list l_many has 12 items, 10 are kept"));
  // An item text missing leaves the list out.
  EXPECT_EQ(GUI_LIST_FindLd("l_short"), -1);
  EXPECT_TRUE(Logged("placed l_short is left out: value [10] is not a text"));
}

TEST_F(ListTest, CentredPlacementUsesTheArrowsAndTheSecondHitHeight) {
  GuiListRec l;
  l.SetupFromLd("l_centre");
  EXPECT_EQ(l.GetDrawX(), 300 - (84 - 0) / 2);
  EXPECT_EQ(l.GetDrawY(), 400 - (4 - 2 + 12) / 2);
}

TEST_F(ListTest, DrawsBackArrowsAndTheSelectedItemLiterally) {
  GuiListRec l;
  l.SetupFromLd("l_three");
  l.SetSelected(2);  // "50%%"
  Drawn();
  l.Draw();
  std::vector<platform::RecordedQuad> quads = Drawn();
  ASSERT_EQ(quads.size(), 3u + 3u);
  EXPECT_EQ(TexelX(quads[0]), 128);  // background
  EXPECT_FLOAT_EQ(quads[0].v[0].x, 300 + 18);
  EXPECT_EQ(TexelX(quads[1]), 0);   // arrow 0 at rest
  EXPECT_EQ(TexelX(quads[2]), 64);  // arrow 1 at rest
  EXPECT_FLOAT_EQ(quads[2].v[0].x, 300 + 84);
  EXPECT_EQ(GlyphCount(quads), 3);  // "50%"

  Step(l, kArrowX[1], false);
  Step(l, kArrowX[1], true);
  l.Draw();
  quads = SpriteQuads();
  EXPECT_EQ(TexelX(quads[2]), 96);  // arrow 1 pressed
}

}  // namespace
