// Names the game reads from the engine data and the game data by themselves. Kept here so
// the game's modules and the data checker (tools/datacheck) read the same list; code that
// starts reading a new fixed name adds it here, and the data must then provide it.
#pragma once

#include <string>

namespace data_names {

// Mouse cursors the game selects.
inline constexpr const char* kCursorMenu = "cursor_menu";
inline constexpr const char* kCursorBonus1 = "cursor_bonus1";  // the change helper
inline constexpr const char* kCursorBonus2 = "cursor_bonus2";
inline constexpr const char* kCursors[] = {kCursorMenu, kCursorBonus1, kCursorBonus2};

// The sprite the game keeps loaded for the whole run.
inline constexpr const char* kEmptySprite = "empty_sprite";

// The intro: its loading screen, its logos "logo_1", "logo_2", ... (the first number the
// data lacks ends them), its two fades, its texts and the game data's table of its waits.
inline constexpr const char* kIntroBack = "intro_back";
inline constexpr const char* kIntroProgressBar = "intro_progress_bar";
inline constexpr const char* kLogoSpriteFormat = "logo_%d";
inline constexpr const char* kIntroLogos[] = {"logo_1", "logo_2"};  // the ones we ship
inline constexpr const char* kFxIntroAppear = "intro_appear";
inline constexpr const char* kFxIntroDisappear = "intro_disappear";
inline constexpr const char* kIntroLoadingText = "intro_loading";
inline constexpr const char* kIntroAnykeyText = "intro_anykey";
inline constexpr const char* kIntroTable = "intro";
inline constexpr const char* kIntroWaits[] = {"logo_time_to_live", "time_wait_to_click"};
inline constexpr const char* kMusicMenu = "music_menu";

// The field's path pieces, by path shape 1 to 6, and the door.
inline constexpr const char* kPathSprites[] = {
    "spr_path_vertical",   "spr_path_horizontal", "spr_path_up_right",
    "spr_path_down_right", "spr_path_up_left",    "spr_path_down_left",
};
inline constexpr const char* kSpriteDoor = "element_door";

// Sprites the game loads by name.
inline constexpr const char* kSprites[] = {
    kEmptySprite,
    "element_base_1",
    "element_base_2",
    "element_base_3",
    "element_base_4",
    "element_base_5",
    "gamefield_frame_up",
    "gamefield_frame_down",
    "gamefield_frame_left",
    "gamefield_frame_right",
    "lined_square",
    "mainmenu_back",
    kPathSprites[0],
    kPathSprites[1],
    kPathSprites[2],
    kPathSprites[3],
    kPathSprites[4],
    kPathSprites[5],
    kSpriteDoor,
    // The game screen's HUD frame and board.
    "spr_background_0",
    "spr_background_1",
    "spr_background_2",
    "spr_background_3",
    "spr_background_4",
    "spr_background_5",
    "spr_background_6",
    "spr_background_7",
    "game_bonus_board_back",
    "selected_element_for_change",
    // The minimap.
    "minimap_background",
    "minimap_border",
    "minimap_empty_square",
    "minimap_path",
    "minimap_path_start",
    "minimap_pers",
    "minimap_door",
    "minimap_progress_bar",
    "minimap_progress_bar_end",
    "minimap_progress_bar_border",
    // The timer, the panels, the scroll arrows and the bomb's mark.
    "timer_background",
    "timer_liquid",
    "timer_liquid_warning",
    "timer_glass",
    "timer_ice",
    "timer_liquid_end",
    "game_score_panel",
    "game_life_panel",
    "arrow_up",
    "arrow_down",
    "arrow_left",
    "arrow_right",
    "bomb_highlight",
    // The path hints and the combo bar.
    "spr_hint_path_left",
    "spr_hint_path_right",
    "spr_hint_path_up",
    "spr_hint_path_down",
    "cb_progress_foreground_1",
    "cb_progress_foreground_2",
    "cb_progress_foreground_3",
    "cb_progress_foreground_4",
    "cb_progress_foreground_5",
    "cb_progress_foreground_6",
    "cb_progress_foreground_7",
    "cb_progress_foreground_8",
    "cb_progress_foreground_9",
    "cb_reminder_effect_1",
    "cb_reminder_effect_2",
    "cb_reminder_effect_3",
    "cb_reminder_effect_4",
    // The level-start banner.
    "start_info_background",
    "start_info_circle",
    // The intro.
    kIntroBack,
    kIntroProgressBar,
    kIntroLogos[0],
    kIntroLogos[1],
};

// Effects of the field, its pieces and the intro; each must end, since its owner waits for
// it or drops what it animates when it has finished.
inline constexpr const char* kFxElementFall = "element_fall";
inline constexpr const char* kFxElementFallStart = "element_fall_start";
inline constexpr const char* kFxBonusAppear = "bonus_appear";
// Each credits line scrolls on this one; the credits start over when all have ended.
inline constexpr const char* kCreditsScrollFx = "credits_scroll";
inline constexpr const char* kEndingEffects[] = {kFxElementFall,    kFxElementFallStart,
                                                 kFxBonusAppear,    kFxIntroAppear,
                                                 kFxIntroDisappear, kCreditsScrollFx};

// Sound effects of the field.
inline constexpr const char* kSoundElementFall = "element_fall";
inline constexpr const char* kSoundPathOpen = "path_open";
inline constexpr const char* kSoundBonusDel = "bonus_del";

// The field's pieces and square bonuses (square_pieces.h, square_bonus.h). Sprites through
// the sprite factory unless named direct; direct sprites throw when missing.
inline constexpr const char* kSpriteJar = "element_jar";
inline constexpr const char* kSpriteJarFull = "element_jar_full";
inline constexpr const char* kSpriteEmerald = "element_emerald";
inline constexpr const char* kSpriteSuperEmerald = "element_superemerald";
// "element_box_<strength>_<variant>", strength 1 to 3, variant 0 to 2.
inline constexpr const char* kBoxSprites[3][3] = {
    {"element_box_1_0", "element_box_1_1", "element_box_1_2"},
    {"element_box_2_0", "element_box_2_1", "element_box_2_2"},
    {"element_box_3_0", "element_box_3_1", "element_box_3_2"},
};
inline constexpr const char* kStoneSprites[] = {"element_stone_1", "element_stone_2",
                                                "element_stone_3", "element_stone_4"};
// Grass: "element_grass_" + the neighbour mask as four binary digits + "_" + variant 0..2.
inline constexpr int kGrassMasks = 16;
inline constexpr int kGrassVariants = 3;
inline std::string grassSpriteName(int mask, int variant) {
  std::string name = "element_grass_";
  for (int bit = 3; bit >= 0; --bit) name += (mask >> bit) & 1 ? '1' : '0';
  return name + "_" + std::to_string(variant);
}
// Square bonuses by BonusKind 1 to 6; the first five share the pictures of bonus squares.
inline constexpr const char* kBonusSprites[] = {"bonus_score",        "bonus_freeze",
                                                "bonus_bomb",         "bonus_pathrevealer",
                                                "bonus_boxdestroyer", "bonus_lock"};
// Bonus squares by ElementKind 13 to 29: picture, the effect a used one flies along ("" none)
// and its sound ("" none).
struct BonusSquareNames {
  const char* sprite;
  const char* usedEffect;
  const char* sound;
};
inline constexpr BonusSquareNames kBonusSquares[] = {
    {"bonus_DestroyerRight", "", ""},
    {"bonus_DestroyerLeft", "", ""},
    {"bonus_DestroyerUp", "", ""},
    {"bonus_DestroyerDown", "", ""},
    {"bonus_DestroyerHorizontal", "", ""},
    {"bonus_DestroyerVertical", "", ""},
    {"bonus_DestroyerCross", "", ""},
    {"bonus_bomb", "", "bomb_expl"},
    {"bonus_boxdestroyer", "bonus_boxdestroyer_used", "bonus_take"},
    {"bonus_randomdestroyer", "bonus_randomdestroyer_used", "bonus_take"},
    {"bonus_randomcolordestroyer", "bonus_randomcolordestroyer_used", "bonus_take"},
    {"bonus_stonedestroyer", "bonus_stonedestroyer_used", "bonus_take"},
    {"bonus_score", "", ""},
    {"bonus_freeze", "", "bonus_take"},
    {"bonus_pathopener", "bonus_pathopener_used", "bonus_take"},
    {"bonus_pathrevealer", "bonus_pathrevealer_used", "bonus_take"},
    {"bonus_cbfiller", "", "bonus_take"},
};
// Flying pieces, direct sprites: a box's by its strength 1 to 3, a stone's, a lock's ice.
inline constexpr const char* kBoxPartSprites[3][4] = {
    {"spr_element_box_1_1", "spr_element_box_1_2", "spr_element_box_1_3", "spr_element_box_1_4"},
    {"spr_element_box_2_1", "spr_element_box_2_2", "spr_element_box_2_3", "spr_element_box_2_4"},
    {"spr_element_box_3_1", "spr_element_box_3_2", "spr_element_box_3_3", "spr_element_box_3_4"},
};
inline constexpr const char* kStonePartSprites[] = {"element_stone_part_1", "element_stone_part_2",
                                                    "element_stone_part_3", "element_stone_part_4",
                                                    "element_stone_part_5", "element_stone_part_6"};
inline constexpr const char* kIcePartSprites[] = {"ice_part_a", "ice_part_b", "ice_part_c",
                                                  "ice_part_d"};
// The flights of those pieces, started where the piece was drawn.
inline constexpr const char* kBoxBreakEffects[] = {"box_break_a", "box_break_b", "box_break_c",
                                                   "box_break_d"};
inline constexpr const char* kIceBreakEffects[] = {"ice_break_a", "ice_break_b", "ice_break_c",
                                                   "ice_break_d"};
// Held pictures of jars and boxes sway along these, restarted whenever they end.
inline constexpr const char* kFxJarElement = "jar_element_anim";
inline constexpr const char* kFxBoxElement = "box_element_anim";
// Destroy animations: sprites drawn along their line effect, which must end.
inline constexpr const char* kSpriteElementDestroy = "element_destroy_effect";
inline constexpr const char* kSpriteBoxDestroy = "box_destroy_effect";
inline constexpr const char* kSpriteStoneDestroy = "stone_destroy_effect";
inline constexpr const char* kPieceLineSprites[] = {kSpriteElementDestroy, kSpriteBoxDestroy,
                                                    kSpriteStoneDestroy};
// Particle systems of the pieces: an explosion, and an expired square bonus of kinds 1 to 5.
inline constexpr const char* kPsExplosion = "superemerald_expl";
inline constexpr const char* kBonusExpiryParticles[] = {"coin_dis", "freeze_dis", "bomb_dis",
                                                        "path_open_dis", "box_crucher_dis"};
inline constexpr const char* kSoundBoxDel = "box_del";
inline constexpr const char* kSoundStoneDelete = "stone_delete";
inline constexpr const char* kSoundLockDel = "lock_del";
// Constant keys of kEngineGameConstants the pieces read.
inline constexpr const char* kConstBonusLifetime = "bonus_livetime";
inline constexpr const char* kConstScoreBonusScore = "score_bonus_score";
inline constexpr const char* kConstScoreBoxLock = "score_box_lock";
inline constexpr const char* kConstScoreEmerald = "score_emerald";

// Sprites the game draws along a line effect of their own.
inline constexpr const char* kLineSprites[] = {"timer_liquid_warning", "cb_reminder_effect_1",
                                               "cb_reminder_effect_2", "cb_reminder_effect_3",
                                               "cb_reminder_effect_4"};

// Texts that fly over the field along the effect of their own name.
inline constexpr const char* kTextScoreFly = "score_fly";
inline constexpr const char* kTextComboFly = "combo_fly";
inline constexpr const char* kTextLongLine = "text_long_line";
inline constexpr const char* kTextSpecialFigure = "special_figure";

// Effects the game starts by name.
inline constexpr const char* kEffects[] = {
    "line_back_change",
    "random_element_appear",
    "random_bonus_appear",
    "gamefield_appear",
    "gamefield_disappear",
    "minimap_appear",
    "minimap_disappear",
    "timer_appear",
    "timer_disappear",
    "score_appear",
    "score_disappear",
    "life_appear",
    "life_disappear",
    "start_info_appear",
    "start_info_disappear",
    "text_go",
    "animal_appear",
    "animal_disappear",
    "text_press_any_key_appear",
    "text_press_any_key_disappear",
    "text_time_bonus_appear",
    "text_time_bonus_disappear",
    "text_time_out_appear",
    "text_game_over_appear",
    "text_new_wallpaper_appear",
    "text_new_wallpaper_disappear",
    "timer_ice_appear",
    "timer_ice_disappear",
    "simple_path_hint_left",
    "simple_path_hint_right",
    "simple_path_hint_up",
    "simple_path_hint_down",
    "complex_path_hint_left",
    "complex_path_hint_right",
    "complex_path_hint_up",
    "complex_path_hint_down",
    "area_hint",
    kTextScoreFly,
    kTextComboFly,
    kTextLongLine,
    kTextSpecialFigure,
    // Frame counters.
    "cnt_sound_timer_warning",
    "lock_respawner",
};

// Particle systems (ps.ORIGINAL_PS) the game launches by name.
inline constexpr const char* kPsSpecialFigure = "special_figure";
inline constexpr const char* kParticleSystems[] = {
    "bomb_highlight",     "freeze_add",         "levelsummary_app_1", "levelsummary_app_2",
    "levelsummary_app_3", "levelsummary_app_4", "levelsummary_best1", "levelsummary_best2",
    "life_add",           "life_dec",           kPsSpecialFigure};

// Texts of gui.TEXTS the game builds as widgets.
inline constexpr const char* kGuiTexts[] = {
    "game_text_scores",
    "game_text_lifes",
    "game_text_go",
    "game_text_time_bonus",
    "game_text_time_out",
    "game_text_game_over",
    "game_text_press_any_key_to_continue",
    "game_text_map_number",
    "game_start_level_number",
    "game_start_level_phrase_0",
    "game_start_level_phrase_1",
    "game_start_anykey",
    kTextScoreFly,
    kTextComboFly,
    kTextLongLine,
    kTextSpecialFigure,
    kIntroLoadingText,
    kIntroAnykeyText,
};
inline constexpr const char* kStartInfoBackground = "start_info_background";
inline constexpr const char* kStartInfoCircle = "start_info_circle";
inline constexpr const char* kGameStartLevelNumber = "game_start_level_number";
inline constexpr const char* kGameStartPhrase0 = "game_start_level_phrase_0";
inline constexpr const char* kGameStartPhrase1 = "game_start_level_phrase_1";
inline constexpr const char* kGameStartAnyKey = "game_start_anykey";

// The game screen's menu button of gui_ld.BUTTONS; it wears the look kGameMenuLook.
inline constexpr const char* kGameMenuButton = "game_menu";

// Textures the main menu loads and frees itself.
inline constexpr const char* kTextures[] = {"mainmenu_back"};

// Window templates of windows_sd the game's dialogs are built on.
inline constexpr const char* kWindowTiny = "WINDOW_TINY";  // questions and the name input
inline constexpr const char* kWindowSmall = "WINDOW_SMALL";
inline constexpr const char* kWindowMedium = "WINDOW_MEDIUM";
inline constexpr const char* kWindowMonster = "WINDOW_MONSTER";
inline constexpr const char* kWindowLevelSummary = "WINDOW_LS";
inline constexpr const char* kWindowTemplates[] = {kWindowTiny, kWindowSmall, kWindowMedium,
                                                   kWindowMonster, kWindowLevelSummary};

// Button looks of gui.BUTTONS the game names itself: the game screen frees its menu button's
// graphics by the look's name when it ends.
inline constexpr const char* kGameMenuLook = "game_menu";
inline constexpr const char* kButtonLooks[] = {kGameMenuLook};

// The dialogs' shared opening and closing effects of FX; they must end by their lifetime.
inline constexpr const char* kWindowOpenFx = "win_open";
inline constexpr const char* kWindowCloseFx = "win_close";
inline constexpr const char* kDialogEffects[] = {kWindowOpenFx, kWindowCloseFx};

// The exit dialog's sad dog: at rest, over yes, over no. All three are drawn where the first
// one's draw position puts it inside the window.
inline constexpr const char* kExitDog = "win_exit_sad_dog";
inline constexpr const char* kExitDogOverYes = "win_exit_sad_dog_2";
inline constexpr const char* kExitDogOverNo = "win_exit_sad_dog_3";
// The profiles window's highlight behind the selected row, drawn centred on the row's text.
inline constexpr const char* kProfilesHighlight = "win_profiles_highlight";
// The tips' arrow, its hot spot at the tip; unturned it points up and left.
inline constexpr const char* kTipsArrow = "win_tips_arrow";
inline constexpr const char* kDialogSprites[] = {kExitDog, kExitDogOverYes, kExitDogOverNo,
                                                 kProfilesHighlight, kTipsArrow};

// The level summary (WINDOW_LS): per result (score, time, longest line, combo) its value,
// record, holder and label texts; the caption and the bonus line are centred.
inline constexpr const char* kSummaryOkButton = "win_levelsumary_button_ok";
inline constexpr const char* kSummaryCaption = "win_level_summary_level";
inline constexpr const char* kSummaryValues[] = {"win_ls_score", "win_ls_time",
                                                 "win_ls_longest_cluster", "win_ls_combo"};
inline constexpr const char* kSummaryRecords[] = {"win_ls_score_record", "win_ls_time_record",
                                                  "win_ls_longest_cluster_record",
                                                  "win_ls_combo_record"};
inline constexpr const char* kSummaryHolders[] = {
    "win_ls_score_record_name", "win_ls_time_record_name", "win_ls_longest_cluster_record_name",
    "win_ls_combo_record_name"};
inline constexpr const char* kSummaryLabels[] = {
    "win_ls_text_score", "win_ls_text_time", "win_ls_text_longest_cluster", "win_ls_text_combo"};
inline constexpr const char* kSummaryBonusText = "win_ls_text_bonus";
// Images of gui.IMAGES: the backing plates under the rows, then the bonus and the dog.
inline constexpr const char* kSummaryDecorations[] = {
    "win_ls_win_down_1",   "win_ls_win_down_2",   "win_ls_mat_normal_1", "win_ls_mat_normal_2",
    "win_ls_mat_normal_3", "win_ls_mat_normal_4", "win_ls_mat_down",     "win_ls_mat_up"};
inline constexpr const char* kSummaryBonusImage = "win_ls_bonus";
inline constexpr const char* kSummaryDog = "win_ls_dog";
inline constexpr const char* kSummaryImages[] = {kSummaryDecorations[0], kSummaryDecorations[1],
                                                 kSummaryDecorations[2], kSummaryDecorations[3],
                                                 kSummaryDecorations[4], kSummaryDecorations[5],
                                                 kSummaryDecorations[6], kSummaryDecorations[7],
                                                 kSummaryBonusImage,     kSummaryDog};
// Particle systems: a burst at each row as it appears, and two marks on a new record.
inline constexpr const char* kSummaryAppear[] = {"levelsummary_app_1", "levelsummary_app_2",
                                                 "levelsummary_app_3", "levelsummary_app_4"};
inline constexpr const char* kSummaryRecordMarks[] = {"levelsummary_best1", "levelsummary_best2"};
inline constexpr const char* kSoundSummaryAppear = "levelsummary_app";
inline constexpr const char* kSoundSummaryBest = "levelsummary_best";
// The game data's list of the story levels' bonuses, by the index the game passes: each
// { text ("" none), sprite name }.
inline constexpr const char* kLevelBonuses = "level_bonuses";
inline constexpr const char* kSummaryDelay = "win_level_summary_delay";

// Texts of gui.TEXTS that the dialogs print, each centred on the middle of its window and
// inside its frame. Message windows print the lines "win_message_<name>_<n>" from n = 0.
struct DialogText {
  const char* text;
  const char* window;
};
inline constexpr const char* kExitTexts[] = {"exit_win_text_1", "exit_win_text_2"};
inline constexpr const char* kMosaicText = "mosaic_win_text";
inline constexpr const char* kConfirmWallpaperTexts[] = {
    "win_confirmwallpaper_text_0", "win_confirmwallpaper_text_1", "win_confirmwallpaper_text_2",
    "win_confirmwallpaper_text_3", "win_confirmwallpaper_text_4", "win_confirmwallpaper_text_5"};
inline constexpr const char* kAbortTexts[] = {"win_abort_text_1", "win_abort_text_2",
                                              "win_abort_text_3"};
inline constexpr const char* kLoseLifeTexts[] = {"win_lose_life_text_1", "win_lose_life_text_2"};
inline constexpr const char* kEndlessClosedText = "win_endless_closed_text";
inline constexpr DialogText kDialogTexts[] = {
    {kExitTexts[0], kWindowTiny},
    {kExitTexts[1], kWindowTiny},
    {kMosaicText, kWindowTiny},
    {kConfirmWallpaperTexts[0], kWindowTiny},
    {kConfirmWallpaperTexts[1], kWindowTiny},
    {kConfirmWallpaperTexts[2], kWindowTiny},
    {kConfirmWallpaperTexts[3], kWindowTiny},
    {kConfirmWallpaperTexts[4], kWindowTiny},
    {kConfirmWallpaperTexts[5], kWindowTiny},
    {kAbortTexts[0], kWindowTiny},
    {kAbortTexts[1], kWindowTiny},
    {kAbortTexts[2], kWindowTiny},
    {"win_delete_player_text_1", kWindowTiny},
    {"win_delete_player_text_2", kWindowTiny},
    {"win_profiles_text_title", kWindowMonster},
    {"win_input_text", kWindowTiny},
    {kLoseLifeTexts[0], kWindowMedium},
    {kLoseLifeTexts[1], kWindowMedium},
    {kEndlessClosedText, kWindowSmall},
    {kSummaryCaption, kWindowLevelSummary},
    {kSummaryBonusText, kWindowLevelSummary},
};
inline constexpr const char* kMessageWindow = kWindowSmall;
inline constexpr const char* kMessagePrefix = "win_message_";
inline constexpr const char* kMessageOptionsRestart = "options_restart";
inline constexpr const char* kMessages[] = {kMessageOptionsRestart};

// The dialogs' buttons, lists and sliders of gui_ld and their other texts of gui.TEXTS,
// placed from their window's top-left corner (origin 1) and lying inside its frame.
inline constexpr const char* kExitButtons[] = {"win_exit_button_yes", "win_exit_button_no"};
inline constexpr const char* kMessageButton = "win_message_buton_ok";
inline constexpr const char* kLoseLifeButtons[] = {"win_lose_life_button_yes",
                                                   "win_lose_life_button_no"};
inline constexpr const char* kEndlessClosedButton = "win_endless_closed_button";
inline constexpr const char* kAbortButtons[] = {"win_abort_button_yes", "win_abort_button_no"};
inline constexpr const char* kIngameButtons[] = {
    "win_ingame_button_resume", "win_ingame_button_abort", "win_ingame_button_options",
    "win_ingame_button_help"};
inline constexpr const char* kOptionsSliders[] = {"win_options_slider_music_1",
                                                  "win_options_slider_sound_1"};
// Full screen (item 0) or windowed; 32-bit (item 0) or 16-bit colour; the game's own
// cursors (item 0) or the system's; tips shown (item 0) or not.
inline constexpr const char* kOptionsLists[] = {
    "win_options_list_fullscreen_1", "win_options_list_quality_1", "win_options_list_cursors_1",
    "win_options_list_showtips_1"};
inline constexpr const char* kOptionsButtonDone = "win_options_button_done";
inline constexpr const char* kOptionsTexts[] = {
    "win_options_text_music",   "win_options_text_sound",   "win_options_text_fullscreen",
    "win_options_text_quality", "win_options_text_cursors", "win_options_text_showtips"};
// The player dialogs: the name input, the delete question and the profiles window, whose
// rows all print with one text, row 0 at its own place and each next one text_heigth of
// win_profiles_data (game data) lower. The suggested name is texts.WINDOW_PROFILES's.
inline constexpr const char* kInputButtons[] = {"win_input_button_ok", "win_input_button_cancel"};
inline constexpr const char* kInputEdit = "win_input_edit_input";
inline constexpr const char* kInputText = "win_input_text";
inline constexpr const char* kDeleteButtons[] = {"win_delete_player_button_yes",
                                                 "win_delete_player_button_no"};
inline constexpr const char* kDeleteTexts[] = {"win_delete_player_text_1",
                                               "win_delete_player_text_2"};
inline constexpr const char* kProfilesButtons[] = {
    "win_profiles_button_ok", "win_profiles_button_cancel", "win_profiles_button_new",
    "win_profiles_button_rename", "win_profiles_button_delete"};
inline constexpr const char* kProfilesRowText = "win_profiles_text_player_name";
inline constexpr const char* kProfilesTitle = "win_profiles_text_title";
inline constexpr const char* kProfilesData = "win_profiles_data";
inline constexpr const char* kProfilesRowHeight = "text_heigth";
inline constexpr const char* kTextsTable = "texts";
inline constexpr const char* kProfilesTexts = "WINDOW_PROFILES";
inline constexpr const char* kNewProfileName = "new_profile_name";
// The credits window's line text (moved by its effect), button, effect and game data.
inline constexpr const char* kCreditsLineText = "win_credits_scroll_text";
inline constexpr const char* kCreditsButton = "win_credits_button_ok";
inline constexpr const char* kCreditsData = "win_credits_data";
// The demonstration cursors' table of the game data.
inline constexpr const char* kVmouseTable = "vmouse";
// The help window: its controls, texts and pictures, the boards' fades and flights, the
// dog, the two scripts, and win_help of the game data (board corners, the two boards'
// level tables and the dog's speed).
inline constexpr const char* kHelpButtonOk = "win_help_button_ok";
inline constexpr const char* kHelpButtonCredits = "win_help_button_credits";
inline constexpr const char* kHelpCheckShow = "win_help_check_show";
inline constexpr const char* kHelpTexts[] = {"help_win_text_1", "help_win_text_2"};
inline constexpr const char* kHelpTitle = "win_help_text_title";
inline constexpr const char* kHelpBoardBack = "win_help_back";
inline constexpr const char* kHelpCursor = "win_help_cursor";
inline constexpr const char* kHelpCursorDown = "win_help_cursor_down";
inline constexpr const char* kHelpSelection = "lined_square";
inline constexpr const char* kHelpArrows[] = {"arrow_up", "arrow_down", "arrow_left",
                                              "arrow_right"};
inline constexpr const char* kHelpPetIdle = "pers_dog_idle";
inline constexpr const char* kHelpPetWalk = "pers_dog_walk";
inline constexpr const char* kHelpStar = "wint_help_star";
inline constexpr const char* kHelpStarFx = "help_star_effect";
inline constexpr const char* kHelpFadeOut = "help_field_fadeout";
inline constexpr const char* kHelpFadeIn = "help_field_fadein";
// Followed by a digit 0 to 7.
inline constexpr const char* kHelpCollectedFx = "line_base_element_coollected_";
inline constexpr const char* kHelpScripts[] = {"help1", "help2"};
inline constexpr const char* kHelpData = "win_help";
inline constexpr const char* kHelpParts[] = {"part1", "part2"};
inline constexpr const char* kBaseElementPrefix = "element_base_";
inline constexpr const char* kHelpSprites[] = {
    kHelpBoardBack, kHelpCursor,    kHelpCursorDown, kHelpSelection, kHelpArrows[0], kHelpArrows[1],
    kHelpArrows[2], kHelpArrows[3], kHelpPetIdle,    kHelpPetWalk,   kHelpStar};
// Each ends by its lifetime; the flights are these with a digit 0 to 7.
inline constexpr const char* kHelpEffects[] = {kHelpStarFx, kHelpFadeOut, kHelpFadeIn};
inline constexpr int kHelpCollectedVariants = 8;
struct DialogElement {
  const char* kind;  // "BUTTONS", "LISTS", "SLIDERS" of gui_ld, or "TEXTS" of gui
  const char* name;
  const char* window;
};
inline constexpr DialogElement kDialogElements[] = {
    {"BUTTONS", kExitButtons[0], kWindowTiny},
    {"BUTTONS", kExitButtons[1], kWindowTiny},
    {"BUTTONS", kMessageButton, kMessageWindow},
    {"BUTTONS", kLoseLifeButtons[0], kWindowMedium},
    {"BUTTONS", kLoseLifeButtons[1], kWindowMedium},
    {"BUTTONS", kEndlessClosedButton, kWindowSmall},
    {"BUTTONS", kAbortButtons[0], kWindowTiny},
    {"BUTTONS", kAbortButtons[1], kWindowTiny},
    {"BUTTONS", kIngameButtons[0], kWindowMedium},
    {"BUTTONS", kIngameButtons[1], kWindowMedium},
    {"BUTTONS", kIngameButtons[2], kWindowMedium},
    {"BUTTONS", kIngameButtons[3], kWindowMedium},
    {"SLIDERS", kOptionsSliders[0], kWindowMedium},
    {"SLIDERS", kOptionsSliders[1], kWindowMedium},
    {"LISTS", kOptionsLists[0], kWindowMedium},
    {"LISTS", kOptionsLists[1], kWindowMedium},
    {"LISTS", kOptionsLists[2], kWindowMedium},
    {"LISTS", kOptionsLists[3], kWindowMedium},
    {"BUTTONS", kOptionsButtonDone, kWindowMedium},
    {"TEXTS", kOptionsTexts[0], kWindowMedium},
    {"TEXTS", kOptionsTexts[1], kWindowMedium},
    {"TEXTS", kOptionsTexts[2], kWindowMedium},
    {"TEXTS", kOptionsTexts[3], kWindowMedium},
    {"TEXTS", kOptionsTexts[4], kWindowMedium},
    {"TEXTS", kOptionsTexts[5], kWindowMedium},
    {"BUTTONS", kInputButtons[0], kWindowTiny},
    {"BUTTONS", kInputButtons[1], kWindowTiny},
    {"BUTTONS", kDeleteButtons[0], kWindowTiny},
    {"BUTTONS", kDeleteButtons[1], kWindowTiny},
    {"BUTTONS", kProfilesButtons[0], kWindowMonster},
    {"BUTTONS", kProfilesButtons[1], kWindowMonster},
    {"BUTTONS", kProfilesButtons[2], kWindowMonster},
    {"BUTTONS", kProfilesButtons[3], kWindowMonster},
    {"BUTTONS", kProfilesButtons[4], kWindowMonster},
    {"TEXTS", kProfilesRowText, kWindowMonster},
    {"TEXTS", kProfilesTitle, kWindowMonster},
    {"BUTTONS", kCreditsButton, kWindowMedium},
    {"BUTTONS", kHelpButtonOk, kWindowMonster},
    {"BUTTONS", kHelpButtonCredits, kWindowMonster},
    {"TEXTS", kHelpTexts[0], kWindowMonster},
    {"TEXTS", kHelpTexts[1], kWindowMonster},
    {"TEXTS", kHelpTitle, kWindowMonster},
    {"TEXTS", kCreditsLineText, kWindowMedium},
    {"BUTTONS", kSummaryOkButton, kWindowLevelSummary},
    {"TEXTS", kSummaryValues[0], kWindowLevelSummary},
    {"TEXTS", kSummaryValues[1], kWindowLevelSummary},
    {"TEXTS", kSummaryValues[2], kWindowLevelSummary},
    {"TEXTS", kSummaryValues[3], kWindowLevelSummary},
    {"TEXTS", kSummaryRecords[0], kWindowLevelSummary},
    {"TEXTS", kSummaryRecords[1], kWindowLevelSummary},
    {"TEXTS", kSummaryRecords[2], kWindowLevelSummary},
    {"TEXTS", kSummaryRecords[3], kWindowLevelSummary},
    {"TEXTS", kSummaryHolders[0], kWindowLevelSummary},
    {"TEXTS", kSummaryHolders[1], kWindowLevelSummary},
    {"TEXTS", kSummaryHolders[2], kWindowLevelSummary},
    {"TEXTS", kSummaryHolders[3], kWindowLevelSummary},
    {"TEXTS", kSummaryLabels[0], kWindowLevelSummary},
    {"TEXTS", kSummaryLabels[1], kWindowLevelSummary},
    {"TEXTS", kSummaryLabels[2], kWindowLevelSummary},
    {"TEXTS", kSummaryLabels[3], kWindowLevelSummary},
};

// Texts of the engine data's table `texts`: sub-table, key, and the printf conversions
// the text must hold in order ("" = shown as it stands: no '%' but "%%").
struct TextKey {
  const char* table;
  const char* key;
  const char* conversions;
};
inline constexpr TextKey kEngineTexts[] = {
    {"SCREEN_GAME", "time_bonus_mask", "d"},      {"SCREEN_GAME", "combo", "d"},
    {"SCREEN_GAME", "level_number", "dd"},        {"SCREEN_GAME", "endless_map_number", "d"},
    {"LEVEL_START", "level_number", "dd"},        {"SCREEN_MAINMENU", "button_player_3_1", ""},
    {"SCREEN_MAINMENU", "button_player_3_2", ""}, {"SCREEN_MAINMENU", "button_player_4_1", ""},
    {"SCREEN_MAINMENU", "button_player_4_2", ""}, {"WINDOW_PROFILES", "new_profile_name", ""},
    {"WINDOW_LEVEL_SUMMARY", "level", ""},        {"WINDOW_LEVEL_SUMMARY", "text_record", ""},
};
// Trophy captions "trophy1" .. "trophy<kTrophyCount>" of texts.NEW_TROPHIES.
inline constexpr int kTrophyCount = 15;
// Lists of texts read by element: sub-table, key, the number of entries needed.
struct TextList {
  const char* table;
  const char* key;
  int count;
};
inline constexpr int kStoryLevels = 50;
inline constexpr TextList kEngineTextLists[] = {
    {"LEVEL_START", "phrases", kStoryLevels},
    {"LEVEL_START", "phrases_1", kStoryLevels},
};
// The game data's texts.LONG_LINE, one picked at random: at least one entry.
inline constexpr const char* kLongLineTexts = "LONG_LINE";
// Sub-table of the engine data's texts with the level-start banner's texts.
inline constexpr const char* kLevelStartTexts = "LEVEL_START";
// The game data's list of the banner pictures' sprite names, one a story level ("" none).
inline constexpr const char* kGameStartSprites = "game_start_sprite";
// The engine-store table of the constants the field's pieces read through the engine data.
inline constexpr const char* kEngineGameConstants = "gamedata\\game_constans";
inline constexpr const char* kEngineGameConstantKeys[] = {"bonus_livetime", "score_bonus_score",
                                                          "score_box_lock", "score_emerald"};

// Sounds the game plays by name.
inline constexpr const char* kSoundTimerFreeze = "timer_freeze";
inline constexpr const char* kSoundTimerUnfreeze = "timer_unfreeze";
inline constexpr const char* kSoundMenuIn = "menu_in";
inline constexpr const char* kSoundTip = "tip";
inline constexpr const char* kSoundMenuMoveNormal = "menu_move_normal";
inline constexpr const char* kSoundSpecialFigure = "special_figure";
// "element_select_0" and on: one of them, picked at random, sounds as a line grows.
inline constexpr int kSelectSoundCount = 5;
inline constexpr const char* kSounds[] = {kSoundElementFall,
                                          kSoundPathOpen,
                                          kSoundBonusDel,
                                          kSoundTimerFreeze,
                                          kSoundTimerUnfreeze,
                                          kSoundMenuIn,
                                          kSoundMenuMoveNormal,
                                          kSoundSpecialFigure,
                                          "element_select_0",
                                          "element_select_1",
                                          "element_select_2",
                                          "element_select_3",
                                          "element_select_4",
                                          kMusicMenu,
                                          kSoundSummaryAppear,
                                          kSoundSummaryBest,
                                          kSoundTip};

// The game's constants, the global table `game_constans` of the game data, by form. The
// game reads every key when it is built, so a missing one stops the build, not the play.
inline constexpr const char* kGameConstants = "game_constans";
inline constexpr const char* kGameConstantInts[] = {
    "TIME_PATH",
    "MINIMAL_LINE_LENGTH_EMERALD_AWARD",
    "MINIMAL_LINE_LENGTH_SUPEREMERALD_AWARD",
    "FREEZE_DURATION",
    "timer_warning_time",
    "time_to_show_help",
    "super_long_line",
    "score_bonus",
    "score_lock",
    "score_path",
    "score_box",
    "score_bonus_score",
    "squares_affected_by_random_destroyer",
    "PATH_OPENER_DELAY",
    "PATH_OPENER_POWER",
    "show_compplex_path_time",
    "score_jar",
    "jar_effect_delay",
    "bonus_effect_time",
    "cb_shuffle_from_level",
    "cb_change_from_level",
    "cb_pathreveal_from_level",
    "cb_pahtopen_from_level",
    "no_moves_phase0_time",
    "no_moves_phase1_time",
    "no_moves_phase2_time",
    "pause_before_trophy",
    "trophy_chain_length",
    "trophy_combo1",
    "trophy_combo2",
    "trophy_elements1",
    "trophy_elements2",
    "trophy_special_figure1",
    "trophy_special_figure2",
    "last_level",
    "time_bonus_koef",
    "time_bonus_score_sound",
    "trophy_level_warning1",
    "trophy_level_warning2",
    "trophy_level_helper1",
    "trophy_level_helper2",
    "endless_last_level",
    "trophy_level_endless1",
    "trophy_level_endless2",
    "trophy_level_endless3",
    "win_level_summary_delay",
};
inline constexpr const char* kGameConstantNumbers[] = {"score_add_speed"};
// Arrays of at least one whole number.
inline constexpr const char* kGameConstantIntLists[] = {"TIME_BONUS", "score_line_size"};
// {x, y} pairs of numbers.
inline constexpr const char* kGameConstantPairs[] = {
    "delta_lifes_story",        "delta_lifes_endless",      "delta_score_story",
    "delta_score_endless",      "delta_timer_story",        "delta_timer_endless",
    "dog_idle_hotspot",         "dog_idle_flipped_hotspot", "dog_walk_hotspot",
    "dog_walk_flipped_hotspot", "cat_idle_hotspot",
};
// Helper buttons: draw_coords {x, y}, active_area {x1, y1, x2, y2} and four sprite names.
inline constexpr const char* kGameConstantHelperButtons[] = {
    "helper_button_shuffle", "helper_button_change", "helper_button_path_open",
    "helper_button_path_reveal"};
inline constexpr const char* kHelperButtonSprites[] = {"spr_unavaible", "spr_avaible", "spr_ready",
                                                       "spr_active"};
// Long-line blasts: {line_length, ps_name, sound_reach, sound_collect, mask of 11 x 11}.
inline constexpr const char* kGameConstantLongLines = "long_line_bonus";
inline constexpr int kLongLineMaskSize = 11;

// The game data's level tables and the constants the level set-up divides by.
inline constexpr const char* kStoryLevelTable = "story_level";
inline constexpr const char* kEndlessLevelTable = "endless_level";

// The tips table's keys by tip id. Each tip the game shows in play must be shown one time
// only, or it would open again on every frame its condition holds; the rest are shown
// elsewhere (the mosaic's) or only in a timeless level (NOTIME).
inline constexpr const char* kTipsTable = "WinTips";
inline constexpr int kTipCount = 33;
inline constexpr const char* kTipKeys[kTipCount] = {
    "HELLO",
    "GOAL",
    "CLICK",
    "PATH",
    "WALK",
    "HIDDEN_EXIT",
    "TIMER",
    "SPECIAL_FIGURE",
    "HELPER_1",
    "HELPER_2",
    "HELPER_3",
    "HELPER_4",
    "BONUS_COIN",
    "BONUS_DESTOYER",
    "BONUS_BOMB",
    "BONUS_BOX_DESTOYER",
    "BONUS_STONE_DESTOYER",
    "BONUS_TIME",
    "BONUS_PATH_OPENER",
    "BONUS_PATH_REVEALER",
    "BONUS_CB_FILLER",
    "BOX_1",
    "BOX_2",
    "BOX_3",
    "BOX_COLOR",
    "JAR",
    "LOCK",
    "STONE",
    "HELPER_REMINDER",
    "PROGRESS",
    "NOTIME",
    "MOSAIC",
    "LONG_LINE",
};
inline constexpr const char* kTipsNotInPlay[] = {"NOTIME", "MOSAIC"};

// Line resolution and the square actions.
// The flights of collected elements: "line_base_element_coollected_0" .. "_7" toward the
// score, "line_base_element_jar_coollected_0" .. "_2" toward the jars; each carries an
// element's picture and its train of particles.
// The help window's boards fly their pieces on the same eight.
inline constexpr const char* kFxLineCollectedPrefix = kHelpCollectedFx;
inline constexpr int kFxLineCollectedCount = kHelpCollectedVariants;
inline constexpr const char* kFxJarLineCollectedPrefix = "line_base_element_jar_coollected_";
inline constexpr int kFxJarLineCollectedCount = 3;
// "element_0" .. "element_4" burst where a basic element of colour 1 .. 5 is collected;
// "element_train_0" .. "element_train_4" follow its flight.
inline constexpr const char* kPsElementPrefix = "element_";
inline constexpr const char* kPsElementTrainPrefix = "element_train_";
inline constexpr const char* kPsEmeraldCollected = "element_emerald";
inline constexpr const char* kPsSuperEmeraldCollected = "element_superemerald";
inline constexpr const char* kPsDelTrain = "element_del_train";
inline constexpr const char* kPathOpened = "path_opened";  // particles, sprite and effect
inline constexpr const char* kFxBlastLeft = "bomb_exlposion_left";
inline constexpr const char* kFxBlastRight = "bomb_exlposion_right";
inline constexpr const char* kFxBlastCentre = "bomb_exlposion_center";
inline constexpr const char* kPsBombExplosion = "bomb_expl";
inline constexpr const char* kSoundBombExplosion = "bomb_expl";
inline constexpr const char* kSoundSweep = "superemerald_expl";
inline constexpr const char* kSoundSuperEmeraldAward = "superemerald_app";
inline constexpr const char* kSoundEmeraldAward = "emerald_app";
inline constexpr const char* kSoundElementsDelPrefix = "elements_del_";
inline constexpr int kSoundElementsDelCount = 3;
inline constexpr const char* kSoundBonusTake = "bonus_take";
inline constexpr const char* kSoundPathRevealer = "bonus_pathrevealer_open";
inline constexpr const char* kSoundPathOpener = "bonus_pathopener_open";
inline constexpr const char* kSpriteScoreFlight = "bonus_score";
inline constexpr const char* kFxScoreFlight = "bonus_score_fly";
inline constexpr const char* kSpriteFreezeFlight = "bonus_freeze";
inline constexpr const char* kFxFreezeFlight = "bonus_time_fly";
inline constexpr const char* kPsFreezeTrain = "freeze_train";
inline constexpr const char* kSpriteComboFillerFlight = "bonus_cbfiller";
inline constexpr const char* kFxComboFillerFlight = "bonus_cbfiller_fly";
inline constexpr const char* kPathOpenEffect = "path_open_effect";  // sprite and effect
// What a spawned piece appears with: an overlay effect and particles of one name, a sound.
struct SpawnLook {
  int firstKind, lastKind;
  const char* appear;
  const char* sound;
};
inline constexpr SpawnLook kSpawnLooks[] = {
    {2, 5, "box_appear", "box_app"},
    {12, 12, "stone_appear", "stone_add"},
    {13, 19, "destroyer_appear", "bonus_app"},
    {20, 20, "bomb_appear", "bonus_app"},
    {21, 21, "box_destroyer_appear", "bonus_app"},
    {24, 24, "stone_destroyer_appear", "bonus_app"},
    {25, 25, "bonus_score_appear", "bonus_app"},
    {26, 26, "time_appear", "bonus_app"},
    {27, 27, "pathopener_appear", "bonus_app"},
    {28, 28, "pathrevealer_appear", "bonus_app"},
    {29, 29, "cbfiller_appear", "bonus_app"},
};
// A respawned square bonus appears with particles by its kind 1 to 5 and "bonus_app"; a
// lock with its item effect "lock_appear", the particles "lock_add" and "lock_app", as a
// spreading lock does.
inline constexpr const char* kBonusAppearParticles[] = {"coin_app", "freeze_app", "bomb_app",
                                                        "path_open_app", "box_crucher_app"};
inline constexpr const char* kSoundBonusAppear = "bonus_app";
inline constexpr const char* kFxLockAppear = "lock_appear";
inline constexpr const char* kPsLockAdd = "lock_add";
inline constexpr const char* kSoundLockAppear = "lock_app";
inline constexpr const char* kFxLockRespawner = "lock_respawner";  // a counter that ends
// The pet and the jars; the dog is the help boards' pet (kHelpPetIdle, kHelpPetWalk).
inline constexpr const char* kPetCatIdle = "pers_cat_idle";
inline constexpr const char* kPetCatWalk = "pers_cat_walk";
inline constexpr const char* kFxJarAppear = "jar_appear";
inline constexpr const char* kFxJarHit = "jar_hit";
inline constexpr const char* kFxJarFill = "line_jar_fill";
inline constexpr const char* kPsJarAdd = "jar_add";
inline constexpr const char* kPsJarDelete = "jar_delete";
inline constexpr const char* kSoundJarAppear = "jar_app";
inline constexpr const char* kSoundJarElementAdd = "jar_element_add";
inline constexpr const char* kSoundJarDelete = "jar_del";
// The combo bar and the helpers.
inline constexpr const char* kComboProgressEffect = "cb_progress_effect_1";  // sprite and effect
inline constexpr const char* kSoundComboReady = "cb_ready";
inline constexpr const char* kSoundHelperCover = "cb_cover";
inline constexpr const char* kSoundShuffle = "shuffle_1";
inline constexpr const char* kSoundChangeSelect = "shuffle_3_select";
inline constexpr const char* kSoundChangeSwap = "shuffle_3_change";
inline constexpr const char* kFxChangeHint = "ic_hint";
inline constexpr const char* kFxChangeChosen = "ic_hint2";
inline constexpr const char* kFxChangeSwap = "ic_fly";
inline constexpr const char* kFxShuffleBegin = "shuffle_begin";
inline constexpr const char* kFxShuffleEnd = "shuffle_end";
inline constexpr const char* kPsChangeDone = "bonus1";
// Every fixed name above, for the data checker.
inline constexpr const char* kPlayEndingEffects[] = {
    kFxLockAppear,  kPathOpened,     kFxBlastLeft,         kFxBlastRight,  kFxBlastCentre,
    kFxScoreFlight, kFxFreezeFlight, kFxComboFillerFlight, kPathOpenEffect, kFxJarAppear,
    kFxJarHit,      kFxJarFill,      kComboProgressEffect, kFxChangeHint,  kFxChangeChosen,
    kFxChangeSwap,  kFxShuffleBegin, kFxShuffleEnd};
inline constexpr const char* kPlayParticleSystems[] = {
    kPsEmeraldCollected, kPsSuperEmeraldCollected, kPsDelTrain, kPathOpened,
    kPsBombExplosion,    kPsFreezeTrain,           kPsLockAdd, kPsJarAdd, kPsJarDelete,
    kPsChangeDone};
inline constexpr const char* kPlaySprites[] = {kPathOpened, kSpriteScoreFlight, kSpriteFreezeFlight,
                                               kSpriteComboFillerFlight, kPathOpenEffect,
                                               kComboProgressEffect};
inline constexpr const char* kPlaySounds[] = {
    kSoundBombExplosion, kSoundSweep,       kSoundSuperEmeraldAward,
    kSoundEmeraldAward,  kSoundBonusTake,   kSoundPathRevealer,
    kSoundPathOpener,    kSoundBonusAppear, kSoundLockAppear, kSoundJarAppear,
    kSoundJarElementAdd, kSoundJarDelete,  kSoundComboReady,    kSoundHelperCover,
    kSoundShuffle,       kSoundChangeSelect, kSoundChangeSwap};

// The trophies screen. Trophy n from 1 has its large picture "trophy_<n>", its caption
// texts.NEW_TROPHIES "trophy<n>" and its ways "new_trophy_disappear_<n>" (from the middle
// to its niche) and "trophy_to_center_<n>" (back); each way must end. The game data's
// table gives the widget group, the hit and spark rectangles and the fade times.
inline constexpr const char* kTrophiesScreenTable = "trophies_screen";
inline constexpr const char* kTrophiesScreenKeys[] = {
    "gui", "bbox", "spark_area", "new_tropy_texts_appear_time", "hint_appear_time"};
inline constexpr const char* kTrophiesBack = "trophies_back";
inline constexpr const char* kTrophyLight1 = "trophy_new_trophy_light";
inline constexpr const char* kTrophyLight2 = "trophy_new_trophy_light_2";
inline constexpr const char* kTrophySpriteFormat = "trophy_%d";
inline constexpr const char* kTrophySparkFormat = "trophy_spark_%d";  // 0 to kTrophySparks - 1
inline constexpr int kTrophySparks = 3;
inline constexpr const char* kTrophyNewTitle = "trophy_new_trophy";
inline constexpr const char* kTrophyNewCaption = "trophy_new_trophy_desription";
inline constexpr const char* kTrophyEnlargeTitle = "trophy_enlarge_trophy";
inline constexpr const char* kTrophyEnlargeCaption = "trophy_enlarge_desription";
inline constexpr const char* kTrophyTexts[] = {kTrophyNewTitle, kTrophyNewCaption,
                                               kTrophyEnlargeTitle, kTrophyEnlargeCaption};
inline constexpr const char* kTrophyCaptions = "NEW_TROPHIES";
inline constexpr const char* kTrophyCaptionFormat = "trophy%d";
inline constexpr const char* kFxTrophyDisappearFormat = "new_trophy_disappear_%d";
inline constexpr const char* kFxTrophyToCenterFormat = "trophy_to_center_%d";
inline constexpr const char* kFxEmeraldSpark = "emerald_spark";
inline constexpr const char* kFxEmeraldSparkLine = "emerald_spark_line";
inline constexpr const char* kFxNewTrophyAppear = "new_trophy_appear";
inline constexpr const char* kFxTrophyText1Show = "trophy_text_1_show";
inline constexpr const char* kFxTrophyText2Show = "trophy_text_2_show";
inline constexpr const char* kFxTrophyText1Hide = "trophy_text_1_hide";
inline constexpr const char* kFxTrophyText2Hide = "trophy_text_2_hide";
// Each of these must end: the screen waits for it (the spark timer is restarted on it).
inline constexpr const char* kTrophyEndingEffects[] = {
    kFxEmeraldSpark,    kFxEmeraldSparkLine, kFxNewTrophyAppear, kFxTrophyText1Show,
    kFxTrophyText2Show, kFxTrophyText1Hide,  kFxTrophyText2Hide};
// The lights, which the screen only draws.
inline constexpr const char* kFxLightAppear = "new_trophy_light_appear";
inline constexpr const char* kFxLightAppear2 = "new_trophy_light_appear_2";
inline constexpr const char* kFxLightDisappear = "new_trophy_light_disappear";
inline constexpr const char* kFxLightDisappear2 = "new_trophy_light_disappear_2";
inline constexpr const char* kFxTrophyEffect1Show = "trophy_effect_1_show";
inline constexpr const char* kFxTrophyEffect2Show = "trophy_effect_2_show";
inline constexpr const char* kFxTrophyEffect1Hide = "trophy_effect_1_hide";
inline constexpr const char* kFxTrophyEffect2Hide = "trophy_effect_2_hide";
inline constexpr const char* kTrophyLightEffects[] = {
    kFxLightAppear,       kFxLightAppear2,      kFxLightDisappear,    kFxLightDisappear2,
    kFxTrophyEffect1Show, kFxTrophyEffect2Show, kFxTrophyEffect1Hide, kFxTrophyEffect2Hide};
inline constexpr const char* kPsTrophyAwarded = "trophy_awarded";
inline constexpr const char* kSoundTrophyNew = "trophy_new";
inline constexpr const char* kMusicBonus = "music_bonus";
// The wallpapers screen (module 11) and the mosaic (module 12). Wallpaper w (0..5) has the
// thumbnails "wp_closed_", "wp_not_solved_" and "wp_open_" + (w + 1) at one place, the text
// "wp_despription_" + (w + 1), the preview "wp_preview_" + (w + 1), the messages
// "wallpaper_closed_" + w and the texture named by the game data's wallpapers_filenames[w + 1].
inline constexpr int kWallpaperCount = 6;
// A numbered name: the format's one %d replaced by n.
inline std::string numberedName(const char* format, int n) {
  std::string name = format;
  const size_t at = name.find("%d");
  return at == std::string::npos ? name : name.replace(at, 2, std::to_string(n));
}
inline constexpr const char* kWallpaperClosedFormat = "wp_closed_%d";
inline constexpr const char* kWallpaperNotSolvedFormat = "wp_not_solved_%d";
inline constexpr const char* kWallpaperOpenFormat = "wp_open_%d";
inline constexpr const char* kWallpaperPreviewFormat = "wp_preview_%d";
inline constexpr const char* kWallpaperTextFormat = "wp_despription_%d";
inline constexpr const char* kWallpaperClosedMessageFormat = "wallpaper_closed_%d";
inline constexpr const char* kWallpaperFilenames = "wallpapers_filenames";  // game data
inline constexpr const char* kWallpaperBitmap = "Tarvoni_wallpaper";
inline constexpr const char* kWallpaperBackground = "wp_background";
inline constexpr const char* kWallpaperHighlight = "wp_highlight";
inline constexpr const char* kWallpaperActive = "wp_active";
inline constexpr const char* kWallpaperCaption = "wp_caption";
inline constexpr const char* kWallpaperPreviewText = "wp_preview";
inline constexpr const char* kWallpaperModeList = "wp_mode";
inline constexpr const char* kWallpaperSetButton = "wp_set";
inline constexpr const char* kWallpaperPreviewButton = "wp_preview";
inline constexpr const char* kWallpaperOkButton = "wp_ok";
inline constexpr const char* kFxNewWallpaper = "new_wp_appear";
inline constexpr const char* kPsNewWallpaper = "wallpapers_add";
inline constexpr const char* kSoundNewWallpaper = "wallpapers_new";
inline constexpr const char* kMusicWallpapers = "music_bonus";
inline constexpr const char* kMusicMosaic = "music_menu";
inline constexpr const char* kMessageWallpaperSet = "wallpaper_set";
// Shown when the desktop refuses the picture (the wallpaper module logs why).
inline constexpr const char* kMessageWallpaperNotSet = "wallpaper_not_set";

// The mosaic: per wallpaper the mini picture and the two pictures, loaded straight as
// textures; per grid size (wallpapers 1 and 2, then 3 to 6) a piece border, a selection
// frame drawn along its line effect, and a flash.
inline constexpr const char* kMosaicMiniFormat = "mosaic_mini_%d";
inline constexpr const char* kMosaicPictureFormat = "data\\graphics\\mosaic\\mosaic_%d.jpg";
inline constexpr const char* kMosaicPlacedFormat = "data\\graphics\\mosaic\\mosaic_open_%d.jpg";
inline constexpr const char* kMosaicBorders[] = {"mosaic_border_1", "mosaic_border_2"};
inline constexpr const char* kMosaicSelectionFrames[] = {"mosaic_border_1a", "mosaic_border_2a"};
inline constexpr const char* kMosaicFlashes[] = {"mosaic_flash_1", "mosaic_flash_2"};
inline constexpr const char* kMosaicBack = "mosaic_back";
inline constexpr const char* kMosaicBorderLeft = "mosaic_border_l";
inline constexpr const char* kMosaicBorderRight = "mosaic_border_r";
inline constexpr const char* kMosaicBorderTop = "mosaic_border_t";
inline constexpr const char* kMosaicBorderBottom = "mosaic_border_b";
inline constexpr const char* kMosaicHint = "mosaic_hint";
inline constexpr const char* kMosaicOkButton = "mosaic_ok";
inline constexpr const char* kMosaicSolvedText = "mosaic_text_solved";
inline constexpr const char* kFxMosaicHint = "mosaic_hint";
inline constexpr const char* kFxMosaicFade = "mosaic_fade";
inline constexpr const char* kFxMosaicFlash = "mosaic_flash";
inline constexpr const char* kFxMosaicSolveAppear = "mosaic_solve_appear";
inline constexpr const char* kFxMosaicSolvedText = "text_mosaic_solve_appear";
inline constexpr const char* kSoundMosaicStart = "mosaic_start";
inline constexpr const char* kSoundMosaicSelect = "mosaic_select";
inline constexpr const char* kSoundMosaicChange = "mosaic_change";
inline constexpr const char* kSoundMosaicPlace = "mosaic_place";
inline constexpr const char* kSoundMosaicSolved = "mosaic_solved";

// What the two screens read, for the data checker: the fixed names, then the numbered ones
// above with %d from 1 to kWallpaperCount (the closed messages from 0).
inline constexpr const char* kWallpaperScreenSprites[] = {
    kWallpaperBackground, kWallpaperHighlight, kWallpaperActive,    kMosaicBack, kMosaicBorderLeft,
    kMosaicBorderRight,   kMosaicBorderTop,    kMosaicBorderBottom, kMosaicHint, kMosaicBorders[0],
    kMosaicBorders[1],    kMosaicFlashes[0],   kMosaicFlashes[1]};
inline constexpr const char* kWallpaperScreenNumberedSprites[] = {
    kWallpaperClosedFormat, kWallpaperNotSolvedFormat, kWallpaperOpenFormat,
    kWallpaperPreviewFormat, kMosaicMiniFormat};
inline constexpr const char* kWallpaperScreenTexts[] = {kWallpaperCaption, kWallpaperPreviewText,
                                                        kMosaicSolvedText};
inline constexpr const char* kWallpaperScreenButtons[] = {
    kWallpaperSetButton, kWallpaperPreviewButton, kWallpaperOkButton, kMosaicOkButton};
inline constexpr const char* kWallpaperScreenEffects[] = {
    kFxNewWallpaper, kFxMosaicHint,        kFxMosaicFade,
    kFxMosaicFlash,  kFxMosaicSolveAppear, kFxMosaicSolvedText};
inline constexpr const char* kWallpaperScreenSounds[] = {
    kSoundNewWallpaper, kMusicWallpapers,   kMusicMosaic,      kSoundMosaicStart,
    kSoundMosaicSelect, kSoundMosaicChange, kSoundMosaicPlace, kSoundMosaicSolved};
inline constexpr const char* kWallpaperScreenMessages[] = {kMessageWallpaperSet,
                                                           kMessageWallpaperNotSet};

// The story map. The game data's map_data gives the leaves, the reach of a click, the 50
// footprints { x, y, angle, foot, flip } and the particles' place; the map frees the two
// textures by name when it goes, so only its own pictures may sit on them.
inline constexpr const char* kMapDataTable = "map_data";
inline constexpr const char* kMapDataKeys[] = {"leaves", "precision_distance", "footprint",
                                               "ps_play_coords"};
inline constexpr const char* kMapBackground = "map_background";
inline constexpr const char* kMapLinen = "map_linen";
inline constexpr const char* kMapRoot = "map_root";
inline constexpr const char* kMapBranch1 = "map_branch_1";
inline constexpr const char* kMapBranch2 = "map_branch_2";
inline constexpr const char* kMapMagpiePads = "spr_magpie_pads";
inline constexpr const char* kMapDogLeft = "map_dog_left_footprint";
inline constexpr const char* kMapDogRight = "map_dog_right_footprint";
inline constexpr const char* kMapManLeft = "map_man_left_footprint";
inline constexpr const char* kMapManRight = "map_man_right_footprint";
inline constexpr const char* kMapManLeftBright = "map_man_left_footprint_bright";
inline constexpr const char* kMapManRightBright = "map_man_right_footprint_bright";
inline constexpr const char* kMapMagpieAnim = "anim_magpie_breath";
inline constexpr const char* kMapGirlAnim = "anim_girl";
inline constexpr const char* kMapSprites[] = {
    kMapBackground,    kMapLinen,          kMapRoot,       kMapBranch1, kMapBranch2,
    kMapMagpiePads,    kMapDogLeft,        kMapDogRight,   kMapManLeft, kMapManRight,
    kMapManLeftBright, kMapManRightBright, kMapMagpieAnim, kMapGirlAnim};
inline constexpr const char* kMapTextures[] = {"map", "map_back"};
inline constexpr const char* kMapPlayButton = "map_play";
inline constexpr const char* kMapTimelessButton = "map_timeless";
inline constexpr const char* kMapMenuButton = "map_menu";
inline constexpr const char* kMapButtons[] = {kMapPlayButton, kMapTimelessButton, kMapMenuButton};
inline constexpr const char* kFxMapLinenAppear = "map_linen_appear";  // must end
inline constexpr const char* kPsMapPlay = "map_play";
inline constexpr const char* kSoundMapDown = "map_down";

// The comics. The game data's comics is a list of comics, each a list of page sprites
// (1 the opening comic, 2 the final one); COMICS_DISABLED switches them off.
inline constexpr const char* kComicsTable = "comics";
inline constexpr const char* kComicsDisabled = "COMICS_DISABLED";
inline constexpr int kComics = 2;
inline constexpr const char* kComicsNextButton = "comics_next";
inline constexpr const char* kComicsPrevButton = "comics_prev";
inline constexpr const char* kComicsButtons[] = {kComicsNextButton, kComicsPrevButton};
inline constexpr const char* kFxComicsChangePage = "comics_change_page";  // must end at alpha 0

}  // namespace data_names
