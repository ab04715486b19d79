// Names the game reads from the engine data and the game data by themselves. Kept here so
// the game's modules and the data checker (tools/datacheck) read the same list; code that
// starts reading a new fixed name adds it here, and the data must then provide it.
#pragma once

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
inline constexpr const char* kScreenTexts[] = {kIntroLoadingText, kIntroAnykeyText};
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
    kEmptySprite,           "element_base_1",        "element_base_2",     "element_base_3",
    "element_base_4",       "element_base_5",        "gamefield_frame_up", "gamefield_frame_down",
    "gamefield_frame_left", "gamefield_frame_right", "lined_square",       "mainmenu_back",
    kPathSprites[0],        kPathSprites[1],         kPathSprites[2],      kPathSprites[3],
    kPathSprites[4],        kPathSprites[5],         kSpriteDoor,          kIntroBack,
    kIntroProgressBar,      kIntroLogos[0],          kIntroLogos[1],
};

// Effects of the field, its pieces and the intro; each must end, since its owner waits for
// it or drops what it animates when it has finished.
inline constexpr const char* kFxElementFall = "element_fall";
inline constexpr const char* kFxElementFallStart = "element_fall_start";
inline constexpr const char* kFxBonusAppear = "bonus_appear";
inline constexpr const char* kEndingEffects[] = {kFxElementFall, kFxElementFallStart,
                                                 kFxBonusAppear, kFxIntroAppear, kFxIntroDisappear};

// Sound effects of the field.
inline constexpr const char* kSoundElementFall = "element_fall";
inline constexpr const char* kSoundPathOpen = "path_open";
inline constexpr const char* kSoundBonusDel = "bonus_del";
inline constexpr const char* kSounds[] = {kSoundElementFall, kSoundPathOpen, kSoundBonusDel,
                                          kMusicMenu};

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

// Texts of gui.TEXTS that the dialogs print, each centred on the middle of its window and
// inside its frame. Message windows print the lines "win_message_<name>_<n>" from n = 0.
struct DialogText {
  const char* text;
  const char* window;
};
inline constexpr DialogText kDialogTexts[] = {
    {"exit_win_text_1", kWindowTiny},
    {"exit_win_text_2", kWindowTiny},
    {"mosaic_win_text", kWindowTiny},
    {"win_confirmwallpaper_text_0", kWindowTiny},
    {"win_confirmwallpaper_text_1", kWindowTiny},
    {"win_confirmwallpaper_text_2", kWindowTiny},
    {"win_confirmwallpaper_text_3", kWindowTiny},
    {"win_confirmwallpaper_text_4", kWindowTiny},
    {"win_confirmwallpaper_text_5", kWindowTiny},
    {"win_abort_text_1", kWindowTiny},
    {"win_abort_text_2", kWindowTiny},
    {"win_abort_text_3", kWindowTiny},
    {"win_delete_player_text_1", kWindowTiny},
    {"win_delete_player_text_2", kWindowTiny},
    {"win_lose_life_text_1", kWindowMedium},
    {"win_lose_life_text_2", kWindowMedium},
    {"win_endless_closed_text", kWindowSmall},
};
inline constexpr const char* kMessageWindow = kWindowSmall;
inline constexpr const char* kMessageOptionsRestart = "options_restart";
inline constexpr const char* kMessages[] = {kMessageOptionsRestart};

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

// The game data's level tables and the constants the level set-up divides by.
inline constexpr const char* kStoryLevelTable = "story_level";
inline constexpr const char* kEndlessLevelTable = "endless_level";
inline constexpr const char* kGameConstants = "game_constans";

// Tips the game shows in play (the tips table's keys); each must be shown one time only,
// or it would open again on every frame its condition holds.
inline constexpr const char* kTipsTable = "WinTips";
inline constexpr const char* kPlayTips[] = {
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
    "LONG_LINE",
};

}  // namespace data_names
