/*
 * Tests the data checker by giving it whole folders on disk and comparing the problem lines it
 * answers. MakeFolder builds a folder around the sound fixture and appends a line of Lua, possibly
 * empty, to each of the two data files. CheckDataFolder then runs on it, and Joined turns the
 * answer into one text for comparing and for failure output. The untouched fixture has to give an
 * empty list, because otherwise a line found in a broken case would prove little. TextConversions
 * is tested directly on strings, without a folder.
 */
#include "tools/datacheck/datacheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tools/datacheck/rules.h"

namespace fs = std::filesystem;

namespace {

// The temporary stream is destroyed at the end of the statement, which closes the file before
// anything reads it. Binary mode keeps the picture and settings bytes unchanged. The parent folder
// has to exist already.
void Write(const fs::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary) << text;
}

// A data folder: the sound fixture plus one broken line for each of the two data files.
fs::path MakeFolder(const std::string& name, const std::string& engineLine,
                    const std::string& gameLine) {
  const fs::path dir = fs::temp_directory_path() / ("datacheck_test_" + name);
  // The folder name depends only on the case, so files of an earlier run would lie in the same
  // place, and one of them could hide the very gap a case sets up.
  fs::remove_all(dir);
  fs::create_directories(dir);
  // Only a PNG's signature and header are read: a 100 x 50 picture.
  const unsigned char png[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13,
                                 'I',  'H', 'D', 'R', 0,    0,    0,    100,  0, 0, 0, 50};
  // The length is passed because the header holds zero bytes: read as a C string, the data would
  // end after the 8 signature bytes. The width sits in bytes 16 to 19 and the height in 20 to 23,
  // high byte first, so 0, 0, 0, 100 reads as 100 and 0, 0, 0, 50 as 50.
  Write(dir / "picture.png", std::string(reinterpret_cast<const char*>(png), sizeof png));
  // 128 bytes is the size the checker wants of a particle file. The case that points spark at
  // picture.png, only 24 bytes long, expects the complaint about that size. TEXTURES.sheet is also
  // pointed at this file, as one that exists without being a picture.
  Write(dir / "spark.psi", std::string(128, '\0'));
  // The mosaic's pictures are only looked for.
  fs::create_directories(dir / "data" / "graphics" / "mosaic");
  // Two stems by six numbers give 12 empty files, mosaic_1.jpg to mosaic_open_6.jpg.
  for (int n = 1; n <= 6; ++n) {
    for (const char* stem : {"mosaic_", "mosaic_open_"}) {
      // This one folder name leaves out number 6 under both stems, so 10 files remain and two
      // problems are due. Another test that used the name would get the same gap.
      if (name == "no_mosaic_picture" && n == 6) continue;
      Write(dir / "data" / "graphics" / "mosaic" / (stem + std::to_string(n) + ".jpg"), "");
    }
  }
  // Both macros are pasted into Lua strings in double quotes, so a backslash in either path would
  // be read as the start of a Lua escape.
  const std::string fixtures = DATACHECK_FIXTURES, texts = DATACHECK_TEXTS;
  // TEXTS_FILE is set before dofile, so the global is there when the fixture runs. The case's line
  // comes last because it changes tables that must already exist: SPRITES.anim[1] = 'nope' would
  // raise an error without SPRITES.anim. All of it is one chunk, so a syntax error such as SPRITES
  // = { keeps even the dofile from running.
  Write(dir / "q_engine_data.lua", "TEXTS_FILE = \"" + texts + "/texts_en.lua\"\ndofile(\"" +
                                       fixtures + "/engine.lua\")\n" + engineLine + "\n");
  // The same order holds for the game file. The side a case does not use gets an empty line and
  // stays sound.
  Write(dir / "q_gamedata.lua", "GAME_TEXTS_FILE = \"" + texts + "/game_texts_en.lua\"\ndofile(\"" +
                                    fixtures + "/game.lua\")\n" + gameLine + "\n");
  return dir;
}

// One string lets a single comparison cover the number, order and wording of the problems; an
// empty list gives an empty string.
std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

}  // namespace

// A rule that complains about untouched data fails here, with its line printed, which tells a
// wrong rule or fixture apart from a wrong case in the table below.
TEST(Datacheck, SoundFixtureHasNoProblem) {
  EXPECT_EQ(Joined(CheckDataFolder(MakeFolder("sound", "", "").string())), "");
}

// Each case breaks sound data and wants a line that names the place where a rule notices. That
// need not be the entry changed: setting windows_res.FRAME.tile[1][2] to 2 is reported at
// tile[1][8], and setting SPRITES.anim[6] to 9 is reported as frame 8 lying outside the picture.
// Cases do not build on each other, since each gets a fresh folder, so they can be added or moved
// freely.
TEST(Datacheck, EachBrokenRuleIsNamedWithItsEntry) {
  // Several values sit just past a limit, so that a rule off by one shows. A slider with minimum 0
  // and maximum 1 offers only the value 0, which is too few; with maximum 3 it offers 0 to 2, and
  // the value 3 is refused. A colour component of 256 is the first above the range. The text of
  // four letters, a line break and nine letters is 54 pixels wide, 6 for each letter of the longer
  // line, so lines are measured apart and not added up.
  const struct {
    // Lua for the engine file. Backslashes pass two readers: four in the C++ literal are two in
    // the Lua source and one in the key gamedata\game_constans. A line that assigns a new gui or
    // gui_ld table drops whatever else the fixture kept there, so such a case can raise further
    // problems beside the wanted one.
    const char* engine;
    // Lua for the game file. Removing entry 50 of footprint or game_start_sprite is only noticed
    // if the check walks at least that far down the list. The box { 10, 10, 0, 20 } fails on x
    // alone: 10 passes 0, while the y of 10 stays below 20.
    const char* game;
    // The start of the wanted line, which may be cut once its point is made, as in
    // "FX.mosaic_fade: must end". For a file that does not run it stops before Lua's line number
    // and wording. It may not be empty, because an empty start matches any problem.
    const char* problem;
  } cases[] = {
      // references that do not resolve
      {"gui.IMAGES.win_ls_dog = nil", "", "gui.IMAGES: image \"win_ls_dog\" is missing"},
      {"gui.IMAGES.win_ls_dog.sprite = 'nope'", "",
       "gui.IMAGES.win_ls_dog.sprite: sprite \"nope\" is not in SPRITES"},
      {"", "level_bonuses[7] = nil",
       "level_bonuses[7]: a { text, sprite } table is needed, found nil"},
      {"", "level_bonuses[2][2] = 'nope'",
       "level_bonuses[2][2]: sprite \"nope\" is not in SPRITES"},
      {"", "level_bonuses[3] = { '5%', 'dlg_box' }",
       "level_bonuses[3][1]: a text shown as it stands holds no '%' but \"%%\""},
      {"SPRITES.anim[1] = 'nope'", "", "SPRITES.anim: texture \"nope\" is not in TEXTURES"},
      // what the field's pieces wait for and play
      {"FX.element_fall.stopflags = 0", "",
       "FX.element_fall: must end: stopflags bit 1 with a "
       "lifetime, or bit 2 with a motion"},
      {"sounds.SOUNDS.path_open = nil", "", "sounds.SOUNDS: sound \"path_open\" is missing"},
      // what the intro shows and waits for
      {"FX.intro_disappear.stopflags = 0", "",
       "FX.intro_disappear: must end: stopflags bit 1 with a lifetime, or bit 2 with a motion"},
      {"gui.TEXTS.intro_anykey = nil", "", "gui.TEXTS: text \"intro_anykey\" is missing"},
      {"", "intro.logo_time_to_live = 0.5",
       "intro.logo_time_to_live: a wait in whole milliseconds, at least 1, is needed"},
      {"TEXTURES.sheet = 'gone.png'", "",
       "TEXTURES.sheet: file \"gone.png\" is missing or not a PNG or JPEG picture"},
      {"TEXTURES.sheet = 'spark.psi'", "", "TEXTURES.sheet: file \"spark.psi\" is missing"},
      {"FONTS.main.filename = 'nosheet'", "",
       "FONTS.main.filename: sprite \"nosheet\" is not in SPRITES"},
      // GUI elements: each kind's sprites, durations, fonts and placed values
      {"gui = { CHECKS = { box = { 0, 0, 0, 0, 0, 0, 40, 0, 40, 40, 3, 2, 0, 0, 9, 9, 1, "
       "'anim', 'nope' } } }",
       "", "gui.CHECKS.box[8]: must be above 0"},
      {"gui = { CHECKS = { box = { 0, 0, 0, 0, 0, 0, 40, 40, 40, 40, 3, 2, 0, 0, 9, 9, 1, "
       "'anim', 'nope' } } }",
       "", "gui.CHECKS.box[19]: sprite \"nope\" is not in SPRITES"},
      {"gui_ld = { LISTS = { l = { 'list', 0, 0, 1, 'main', 2, 0, true, 'A', '5%' } } }", "",
       "gui_ld.LISTS.l[1]: look \"list\" is not in gui.LISTS"},
      {"gui_ld = { LISTS = { l = { 'list', 0, 0, 1, 'main', 2, 0, true, 'A', '5%' } } }", "",
       "gui_ld.LISTS.l[10]: a text shown as it stands holds no '%' but \"%%\""},
      {"gui_ld = { EDITS = { e = { 'x', 0, 0, 1, '', 'main', 'bold', 'main', 90, 0, true } } }", "",
       "gui_ld.EDITS.e[7]: font \"bold\" is not in FONTS"},
      {"gui_ld = { EDITS = { e = { 'x', 0, 0, 1, '', 'main', 'main', 'main', 90, true, true } } }",
       "", "gui_ld.EDITS.e[10]: a whole number is needed, found boolean"},
      {"gui_ld = { SLIDERS = { s = { 'x', 0, 0, 1, 0, 1, 1, true } } }", "",
       "gui_ld.SLIDERS.s[6]: a slider needs at least two values"},
      {"gui_ld = { SLIDERS = { s = { 'x', 0, 0, 1, 0, 3, 3, true } } }", "",
       "gui_ld.SLIDERS.s[7]: the value is outside minimum .. maximum - 1"},
      {"ps.SOURCE_PS.spark[1] = 'gone.psi'", "",
       "ps.SOURCE_PS.spark[1]: particle file \"gone.psi\" is missing"},
      {"ps.SOURCE_PS.spark[2] = 'particle_9'", "",
       "ps.SOURCE_PS.spark[2]: sprite \"particle_9\" is not in SPRITES"},
      {"ps.ORIGINAL_PS.sparks[11] = 'ember'", "",
       "ps.ORIGINAL_PS.sparks[11]: source \"ember\" is not in ps.SOURCE_PS"},
      {"ps.SOURCE_PS.spark[1] = 'picture.png'", "",
       "ps.SOURCE_PS.spark[1]: particle file \"picture.png\" is not a 128-byte settings record"},
      {"ps.SOURCE_PS.spark[2] = 'glyphs'", "",
       "ps.SOURCE_PS.spark[2]: sprite \"glyphs\" is not one of the 1 particle sprites"},
      {"scrconv.DATA.halo[1][2] = 'nohalo'", "",
       "scrconv.DATA.halo[1][2]: sprite \"nohalo\" is not in SPRITES"},
      {"scrconv.DATA.halo[1][4] = 'noglow'", "",
       "scrconv.DATA.halo[1][4]: effect \"noglow\" is not in FX"},
      {"SPRITES.anim[7] = 'ticks'", "", "SPRITES.anim[7]: counter \"ticks\" is not in FX"},
      {"SPRITES.anim[11] = 'wobble'", "", "SPRITES.anim[11]: line effect \"wobble\" is not in FX"},
      {"windows_res.FRAME.tile[1][1] = 'nopart'", "",
       "windows_res.FRAME.tile[1][1]: sprite \"nopart\" is not in SPRITES"},
      {"windows_sd.DLG.res_name = 'WOOD'", "",
       "windows_sd.DLG.res_name: look \"WOOD\" is not in windows_res"},
      {"windows_sd.DLG.element0[5] = 'nopart'", "",
       "windows_sd.DLG.element0[5]: part \"nopart\" is not in its look"},
      {"cursors.CURSORS.cursor_menu[1] = 'arrow'", "",
       "cursors.CURSORS.cursor_menu[1]: sprite \"arrow\" is not in SPRITES"},
      // names the code reads
      {"SPRITES.element_base_3 = nil", "", "SPRITES: sprite \"element_base_3\" is not in SPRITES"},
      {"cursors.CURSORS.cursor_bonus2 = nil", "",
       "cursors.CURSORS: cursor \"cursor_bonus2\" is missing"},
      {"texts.LEVEL_START.phrases[50] = nil", "",
       "texts.LEVEL_START.phrases[50]: a string is needed, found nil"},
      {"", "texts.LONG_LINE = {}", "texts.LONG_LINE: a list of at least one text is needed"},
      {"SPRITES.cb_reminder_effect_2[11] = ''", "",
       "SPRITES.cb_reminder_effect_2[11]: the sprite is drawn along its line effect"},
      {"FX.text_go = nil", "", "FX: effect \"text_go\" is not in FX"},
      {"ps.ORIGINAL_PS.freeze_add = nil", "",
       "ps.ORIGINAL_PS: particle system \"freeze_add\" is missing"},
      {"gui.TEXTS.game_start_anykey = nil", "", "gui.TEXTS: text \"game_start_anykey\" is missing"},
      {"sounds.SOUNDS.timer_freeze = nil", "", "sounds.SOUNDS: sound \"timer_freeze\" is missing"},
      {"gui_ld.BUTTONS.game_menu[1] = 'button_menu'", "",
       "gui_ld.BUTTONS.game_menu[1]: the button's look must be \"game_menu\""},
      {"_G['gamedata\\\\game_constans'].DATA.score_emerald = nil", "",
       "gamedata\\game_constans.DATA.score_emerald: a whole number is needed"},
      // the trophies screen: its ways end, its group holds every trophy and hint
      {"FX.trophy_to_center_7.stopflags = 1", "",
       "FX.trophy_to_center_7: a trophy's way must end with its motion (stopflags bit 2 and a "
       "motion)"},
      {"FX.emerald_spark.counter[6] = -10000", "",
       "FX.emerald_spark: the counter needs a stop frame"},
      // the map's footprints and the comics' pages
      {"", "map_data.footprint[50] = nil", "map_data.footprint[50][1]: a whole number is needed"},
      {"", "comics[2] = {}", "comics[2]: a comic needs at least one page"},
      {"", "comics[1][1] = 'nope'", "comics[1][1]: sprite \"nope\" is not in SPRITES"},
      {"FX.map_linen_appear = { pos = { 0, 0, 0, 0 } }", "",
       "FX.map_linen_appear: must end: stopflags bit 1 with a lifetime, or bit 2 with a motion"},
      {"", "table.remove(trophies_screen.gui, 17)",
       "trophies_screen.gui: id 16 must be a hint (type 1 or 2)"},
      {"", "trophies_screen.gui[3].name = 'nope'",
       "trophies_screen.gui[3].name: element \"nope\" is not in its kind's table"},
      {"", "trophies_screen.bbox[4] = { 10, 10, 0, 20 }",
       "trophies_screen.bbox[4]: x1 and y1 may not pass x2 and y2"},
      {"", "game_constans.FREEZE_DURATION = '10 s'",
       "game_constans.FREEZE_DURATION: a whole number is needed, found string"},
      {"", "game_constans.score_add_speed = nil",
       "game_constans.score_add_speed: a number is needed, found nil"},
      {"", "game_constans.TIME_BONUS = {}",
       "game_constans.TIME_BONUS: a list of at least one whole number is needed"},
      {"", "game_constans.dog_walk_hotspot = { 1 }",
       "game_constans.dog_walk_hotspot[2]: a number is needed, found nil"},
      {"", "game_constans.helper_button_shuffle.active_area = nil",
       "game_constans.helper_button_shuffle.active_area[1]: a whole number is needed"},
      {"", "game_constans.long_line_bonus[1].mask[4][9] = true",
       "game_constans.long_line_bonus[1].mask[4][9]: a whole number is needed, found boolean"},
      {"", "game_start_sprite[50] = nil", "game_start_sprite[50]: a string is needed, found nil"},
      {"", "game_start_sprite[7] = 'comic_cat'",
       "game_start_sprite[7]: sprite \"comic_cat\" is not in SPRITES"},
      {"", "game_constans.helper_button_change.spr_ready = 'glow'",
       "game_constans.helper_button_change.spr_ready: sprite \"glow\" is not in SPRITES"},
      {"", "game_constans.long_line_bonus[3].ps_name = 'fireworks'",
       "game_constans.long_line_bonus[3].ps_name: particle system \"fireworks\" is not in "
       "ps.ORIGINAL_PS"},
      {"", "game_constans.long_line_bonus[2].sound_collect = 'boom'",
       "game_constans.long_line_bonus[2].sound_collect: sound \"boom\" is not in sounds.SOUNDS"},
      {"windows_sd.WINDOW_LS = nil", "", "windows_sd: template \"WINDOW_LS\" is missing"},
      {"gui.BUTTONS.game_menu = nil", "", "gui.BUTTONS: look \"game_menu\" is missing"},
      // dialog texts: present, centred on their window's layout rectangle, inside its frame
      {"gui.TEXTS.win_lose_life_text_2 = nil", "",
       "gui.TEXTS.win_lose_life_text_2: the dialog text is missing"},
      {"gui.TEXTS.win_message_options_restart_0 = nil", "",
       "gui.TEXTS: message line \"win_message_options_restart_0\" is missing"},
      {"gui.TEXTS.win_abort_text_2[1] = 40", "",
       "gui.TEXTS.win_abort_text_2: a dialog text is printed centred (alignment 2) at x 50, "
       "the middle of WINDOW_TINY"},
      {"gui.TEXTS.exit_win_text_1[5] = 1", "",
       "gui.TEXTS.exit_win_text_1: a dialog text is printed centred"},
      {"windows_sd.WINDOW_SMALL.element0 = { 'win_wide', 0, 0, true, 'win_wide', 100, 0, true }",
       "",
       "gui.TEXTS.win_endless_closed_text: a dialog text is printed centred (alignment 2) at x "
       "100"},
      {"gui.TEXTS.win_abort_text_3[4] = 'bold'", "",
       "gui.TEXTS.win_abort_text_3[4]: font \"bold\" is not in FONTS"},
      {"gui.TEXTS.mosaic_win_text[3] = 'AAAA\\nAAAAAAAAA'", "",
       "gui.TEXTS.mosaic_win_text[3]: the text is 54 pixels wide, more than WINDOW_TINY holds"},
      // the dialogs' effects, sprites and elements inside their window's frame
      {"FX.win_open = nil", "", "FX: dialog effect \"win_open\" is missing"},
      {"FX.win_close.stopflags = 0", "", "FX.win_close: a dialog effect must end by its lifetime"},
      {"SPRITES.win_exit_sad_dog_3 = nil", "",
       "SPRITES: sprite \"win_exit_sad_dog_3\" is not in SPRITES"},
      {"gui_ld.BUTTONS.win_ingame_button_help = nil", "",
       "gui_ld.BUTTONS.win_ingame_button_help: the dialog element is missing"},
      {"gui_ld.BUTTONS.win_abort_button_no[3] = 35", "",
       "gui_ld.BUTTONS.win_abort_button_no: it reaches (20, 35) to (40, 45), outside the frame "
       "of WINDOW_TINY"},
      {"gui_ld.BUTTONS.win_exit_button_yes[4] = 0", "",
       "gui_ld.BUTTONS.win_exit_button_yes: it reaches (10, 15) to (30, 25), outside"},
      {"gui_ld.LISTS.win_options_list_quality_1[2] = 40", "",
       "gui_ld.LISTS.win_options_list_quality_1: it reaches (40, 20) to (100, 30), outside"},
      {"gui_ld.SLIDERS.win_options_slider_sound_1[2] = 55", "",
       "gui_ld.SLIDERS.win_options_slider_sound_1: it reaches (55, 20) to (95, 30), outside"},
      {"gui.TEXTS.win_options_text_cursors[3] = 'AAAAAAAAA'", "",
       "gui.TEXTS.win_options_text_cursors: it reaches (6, 20) to (60, 30), outside"},
      {"gui.TEXTS.win_options_text_music[4] = 'bold'", "",
       "gui.TEXTS.win_options_text_music[4]: font \"bold\" is not in FONTS"},
      // wrong types
      {"SPRITES.anim[2] = '0'", "", "SPRITES.anim[2]: a whole number is needed, found string"},
      {"SPRITES.anim[4] = 12.5", "", "SPRITES.anim[4]: a whole number is needed, found 12.5"},
      {"FONTS.main.w[2] = 5.5", "", "FONTS.main.w[2]: a whole number for each of the 2 glyphs"},
      {"FONTS.main.char_map[66] = 300", "",
       "FONTS.main.char_map[66]: a glyph number 0 to 255 is needed"},
      {"cursors.CURSORS.cursor_menu[4] = 1", "",
       "cursors.CURSORS.cursor_menu[4]: true or false is needed, found number"},
      {"SPRITES[7] = {}", "", "SPRITES: key 7 is not a name"},
      {"windows_res.FRAME.tile[1][2] = 2", "",
       "windows_res.FRAME.tile[1][8]: a whole number is needed"},
      {"windows_sd.DLG.is_movable = nil", "",
       "windows_sd.DLG.is_movable: true or false is needed, found nil"},
      {"windows_sd.DLG.element0[4] = 1", "",
       "windows_sd.DLG.element0[4]: true or false is needed, found number"},
      {"ps.ORIGINAL_PS.sparks[3] = '100'", "",
       "ps.ORIGINAL_PS.sparks[3]: a whole number is needed, found string"},
      {"ps.ORIGINAL_PS.sparks[5] = 0", "",
       "ps.ORIGINAL_PS.sparks[5]: true or false is needed, found number"},
      // data rules
      {"FX.no_fx = nil", "", "FX: \"no_fx\" is missing (sprites fall back on it)"},
      {"FX.SCRCONV_FADING_LIGHT = nil", "", "FX: fade \"SCRCONV_FADING_LIGHT\" is missing"},
      {"FX.SCRCONV_FADING_DARK.stopflags = 2", "",
       "FX.SCRCONV_FADING_DARK: a fade must end by its lifetime"},
      {"windows_res.FRAME.other = { { 'win_part', 0, 0 } }", "",
       "windows_res.FRAME.tile[1][1]: sprite \"win_part\" is already a part of this look"},
      {"FX.fade.color_a.data[6] = 300", "", "FX.fade.color_a.data[6]: 300 is outside 0 to 255"},
      {"FX.fade.color_a.data[5] = -1", "", "FX.fade.color_a.data[5]: -1 is outside 0 to 255"},
      {"SPRITES.anim[6] = 9", "",
       "SPRITES.anim: frame 8 at (0, 50) lies outside the 100 x 50 picture of \"sheet\""},
      {"SPRITES.spr_cursor[12] = -1001", "",
       "cursors.CURSORS.cursor_menu: the cursor's sprite needs the hot spot (0, 0)"},
      {"FONTS.main.char_map[66] = 2", "",
       "FONTS.main.char_map[66]: glyph 2 is past the sheet's 2 frames"},
      {"SPRITES.shade[4] = 256", "", "SPRITES.shade[4]: a colour component is 0 to 255"},
      {"texts.SCREEN_GAME.combo = 'Combo %s'", "",
       "texts.SCREEN_GAME.combo: the text must hold the conversions \"d\", it holds \"s\""},
      {"texts.WINDOW_PROFILES.new_profile_name = '100% Player'", "",
       "texts.WINDOW_PROFILES.new_profile_name: a text shown as it stands holds no '%'"},
      {"", "texts.LONG_LINE[2] = 'Up 50%!'", "texts.LONG_LINE[2]: a text shown as it stands"},
      // the wallpapers screen and the mosaic
      {"gui_ld.LISTS.wp_mode[6] = 2", "",
       "gui_ld.LISTS.wp_mode: the list must hold exactly 3 items"},
      {"SPRITES.mosaic_mini_4 = nil", "", "SPRITES: sprite \"mosaic_mini_4\" is not in SPRITES"},
      {"gui.TEXTS.win_message_wallpaper_closed_5_0 = nil", "",
       "gui.TEXTS: message line \"win_message_wallpaper_closed_5_0\" is missing"},
      {"FX.mosaic_fade.stopflags = 0", "", "FX.mosaic_fade: must end"},
      // files that do not run
      {"SPRITES = {", "", "q_engine_data.lua: does not run: q_engine_data.lua:"},
      {"", "texts = ", "q_gamedata.lua: does not run: q_gamedata.lua:"},
  };
  // Numbers the folders case0, case1 and so on in table order, so a failing case's folder can be
  // found by its position.
  int n = 0;
  for (const auto& c : cases) {
    const std::vector<std::string> problems =
        CheckDataFolder(MakeFolder("case" + std::to_string(n++), c.engine, c.game).string());
    bool found = false;
    // Searching from position 0 backwards tries only the start of the line, so a match further in
    // does not count. Any one line will do, whatever else is listed: the list with both a wrong
    // look and a wrong tenth field stands in the table twice, once for each complaint.
    for (const std::string& p : problems) found = found || p.rfind(c.problem, 0) == 0;
    // EXPECT lets the remaining cases run after a failure. The Lua of both sides is printed
    // because the table has no case names.
    EXPECT_TRUE(found) << c.engine << c.game << "\nwanted: " << c.problem << "\ngot:\n"
                       << Joined(problems);
  }
}

// Only the conversion letters come back, in order: "%-3d:%02d" gives "dd", without flags and
// widths, and %i counts as d. A doubled percent sign prints as one and adds nothing, so "50%% off"
// is accepted with an empty result. A single percent sign at the end and %n are refused.
TEST(Datacheck, TextConversionsFollowPrintf) {
  const struct {
    const char* text;
    bool ok;
    const char* conversions;
  } cases[] = {
      {"Level %d of %d", true, "dd"}, {"%i%%", true, "d"},        {"%-3d:%02d", true, "dd"},
      {"50%% off", true, ""},         {"ends with %", false, ""}, {"%n", false, ""},
  };
  for (const auto& c : cases) {
    // A new string for each row keeps letters left by one row from satisfying the next.
    std::string conversions;
    EXPECT_EQ(TextConversions(c.text, conversions), c.ok) << c.text;
    // What the string holds after a refusal is left open, so the empty strings in those rows are
    // not compared.
    if (c.ok) {
      EXPECT_EQ(conversions, c.conversions) << c.text;
    }
  }
}

// The chdir fails for this path, so CheckDataFolder returns before it loads either Lua file. One
// line, and not one for each file as well, is what a mistyped folder should give.
TEST(Datacheck, MissingFolderIsOneProblem) {
  EXPECT_EQ(CheckDataFolder("/nonexistent/datacheck").size(), 1u);
}

// Comparing the whole text proves that the gap gives these two lines and nothing else, with
// mosaic_6 ahead of mosaic_open_6. The messages spell the path with backslashes, although the
// files were made through std::filesystem, so the wording follows the data's spelling and not the
// disk's.
TEST(Datacheck, MissingMosaicPictureIsNamed) {
  EXPECT_EQ(Joined(CheckDataFolder(MakeFolder("no_mosaic_picture", "", "").string())),
            "TEXTURES: the mosaic picture \"data\\graphics\\mosaic\\mosaic_6.jpg\" is missing\n"
            "TEXTURES: the mosaic picture \"data\\graphics\\mosaic\\mosaic_open_6.jpg\" is "
            "missing\n");
}
