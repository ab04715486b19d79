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

// Sprites the game loads by name.
inline constexpr const char* kSprites[] = {
    kEmptySprite,           "element_base_1",        "element_base_2",     "element_base_3",
    "element_base_4",       "element_base_5",        "gamefield_frame_up", "gamefield_frame_down",
    "gamefield_frame_left", "gamefield_frame_right", "lined_square",       "mainmenu_back",
};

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

// Sounds of sounds.SOUNDS on every control of a dialog: hovered, clicked.
inline constexpr const char* kSoundMenuMove = "menu_move_normal";
inline constexpr const char* kSoundMenuIn = "menu_in";
inline constexpr const char* kDialogSounds[] = {kSoundMenuMove, kSoundMenuIn};

// The exit dialog's sad dog: at rest, over yes, over no. All three are drawn where the first
// one's draw position puts it inside the window.
inline constexpr const char* kExitDog = "win_exit_sad_dog";
inline constexpr const char* kExitDogOverYes = "win_exit_sad_dog_2";
inline constexpr const char* kExitDogOverNo = "win_exit_sad_dog_3";
inline constexpr const char* kDialogSprites[] = {kExitDog, kExitDogOverYes, kExitDogOverNo};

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
    {kLoseLifeTexts[0], kWindowMedium},
    {kLoseLifeTexts[1], kWindowMedium},
    {kEndlessClosedText, kWindowSmall},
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

}  // namespace data_names
