-- The game's dialogs: their shared opening and closing effects, and the buttons, lists,
-- sliders and texts they place, all from their window's top-left corner. Every word comes
-- from texts.DIALOGS (texts/texts_en.lua), under the element's own name.
--
-- Templates (windows.lua): WINDOW_TINY 320 x 256 and WINDOW_SMALL 320 x 192 for questions
-- and notices, WINDOW_MEDIUM 448 x 320 for the in-game menu, the options and the lose-life
-- question. The wooden border takes 14 pixels on each side; centred texts stand at half the
-- window's width, y being the middle of the line.

FX = FX or {}
-- Every dialog fades in and out with these two; they end by their lifetime.
FX.win_open = {
  stopflags = 1,
  lifetime = 220,
  color_a = { type = 1, param = 0, data = { 0, 0, 0, 220, 255, 255 } },
}
FX.win_close = {
  stopflags = 1,
  lifetime = 160,
  color_a = { type = 1, param = 0, data = { 0, 255, 255, 160, 0, 0 } },
}

-- A credits line rises 200 pixels at 40 pixels a second along its line (the window gives
-- the ends), fading in over the first second and out over the last.
FX.credits_scroll = {
  stopflags = 2,
  motion = { type = 1 },
  velocity = { type = 1, param = 0, data = { 0, 40, 40 } },
  color_a = { type = 1, param = 0, data = { 0, 0, 0, 1000, 255, 255, 4000, 255, 255, 5000, 0, 0 } },
}

-- The help boards: a board fades out before it loads afresh and fades in after; a
-- collected piece flies off on one of the game's eight collection flights (engine/fx_play.lua);
-- a star rises from each path square a line opens.
FX.help_field_fadeout = { stopflags = 1, lifetime = 500,
  color_a = { type = 1, param = 0, data = { 0, 255, 255, 500, 0, 0 } } }
FX.help_field_fadein = { stopflags = 1, lifetime = 500,
  color_a = { type = 1, param = 0, data = { 0, 0, 0, 500, 255, 255 } } }
FX.help_star_effect = { stopflags = 1, lifetime = 900,
  angle = { type = 1, param = 0, data = { 0, 0, 0, 900, 180, 180 } },
  hscale = { type = 1, param = 0, data = { 0, 0.3, 0.3, 250, 1.4, 1.4, 900, 0.6, 0.6 } },
  vscale = { type = 1, param = 0, data = { 0, 0.3, 0.3, 250, 1.4, 1.4, 900, 0.6, 0.6 } },
  color_a = { type = 1, param = 0, data = { 0, 255, 255, 600, 255, 255, 900, 0, 0 } } }

local D = texts.DIALOGS
local B, L, S, T = gui_ld.BUTTONS, gui_ld.LISTS, gui_ld.SLIDERS, gui.TEXTS

-- A dialog button (120 x 44) or a menu button (200 x 50) at its top-left corner.
local function dialog_button(name, x, y)
  B[name] = { "button_dialog", x, y, 1, D[name], "font_menu", "font_menu_hover", "font_menu_pressed", true }
end
local function menu_button(name, x, y)
  B[name] = { "button_menu", x, y, 1, D[name], "font_menu", "font_menu_hover", "font_menu_pressed", true }
end
-- A line centred on (x, y); a label right-aligned at x and centred on y.
local function line(name, x, y, font)
  T[name] = { x, y, D[name], font or "font_ui", 2, 1 }
end
local function label(name, x, y)
  T[name] = { x, y, D[name], "font_ui", 4, 1 }
end

-- WINDOW_TINY: up to six lines above two buttons side by side at y 188.
local TINY_YES, TINY_NO, TINY_BUTTONS = 32, 168, 188
-- The exit question leaves the top to the sad dog (art/dialogs).
line("exit_win_text_1", 160, 124)
line("exit_win_text_2", 160, 150)
dialog_button("win_exit_button_yes", TINY_YES, TINY_BUTTONS)
dialog_button("win_exit_button_no", TINY_NO, TINY_BUTTONS)
line("win_abort_text_1", 160, 70)
line("win_abort_text_2", 160, 112)
line("win_abort_text_3", 160, 138)
dialog_button("win_abort_button_yes", TINY_YES, TINY_BUTTONS)
dialog_button("win_abort_button_no", TINY_NO, TINY_BUTTONS)
line("mosaic_win_text", 160, 100)
line("win_confirmwallpaper_text_0", 160, 44)
line("win_confirmwallpaper_text_1", 160, 70)
line("win_confirmwallpaper_text_2", 160, 104, "font_small")
line("win_confirmwallpaper_text_3", 160, 124, "font_small")
line("win_confirmwallpaper_text_4", 160, 144, "font_small")
line("win_confirmwallpaper_text_5", 160, 164, "font_small")
line("win_delete_player_text_1", 160, 84)
T.win_delete_player_text_2 = { 160, 116, "", "font_ui", 2, 1 } -- the player's name
dialog_button("win_delete_player_button_yes", TINY_YES, TINY_BUTTONS)
dialog_button("win_delete_player_button_no", TINY_NO, TINY_BUTTONS)
-- The name input: the question above the 260-pixel name field; the text stops growing at
-- 220 pixels, so a name of any length fits inside the field and a profile row.
line("win_input_text", 160, 70)
gui_ld.EDITS.win_input_edit_input = {
  "edit_name", 30, 104, 1, "", "font_ui", "font_ui", "font_ui", 220, 0, true,
}
dialog_button("win_input_button_ok", TINY_YES, TINY_BUTTONS)
dialog_button("win_input_button_cancel", TINY_NO, TINY_BUTTONS)

-- WINDOW_SMALL: a notice of up to two lines above one button in the middle.
local SMALL_BUTTON_X, SMALL_BUTTON_Y = 100, 120
line("win_endless_closed_text", 160, 64)
dialog_button("win_endless_closed_button", SMALL_BUTTON_X, SMALL_BUTTON_Y)
dialog_button("win_message_buton_ok", SMALL_BUTTON_X, SMALL_BUTTON_Y)
line("win_message_options_restart_0", 160, 52)
line("win_message_options_restart_1", 160, 80)

-- WINDOW_MONSTER: the profiles, the title on top, seven rows of names (text_heigth 32 in
-- win_profiles_data), the list's three buttons under them and OK and cancel at the bottom.
line("win_profiles_text_title", 288, 46, "font_title")
T.win_profiles_text_player_name = { 288, 98, "", "font_ui", 2, 1 } -- row 0; the others below
dialog_button("win_profiles_button_new", 88, 328)
dialog_button("win_profiles_button_rename", 228, 328)
dialog_button("win_profiles_button_delete", 368, 328)
dialog_button("win_profiles_button_ok", 158, 384)
dialog_button("win_profiles_button_cancel", 298, 384)

-- WINDOW_MONSTER: the help, two boards of 200 x 200 at (56, 112) and (320, 112) (win_help
-- of the game data) with a line of words above each, the check box below them, and the
-- credits and OK buttons at the bottom.
line("win_help_text_title", 288, 46, "font_title")
T.help_win_text_1 = { 156, 90, D.help_win_text_1, "font_small", 2, 1 }
T.help_win_text_2 = { 420, 90, D.help_win_text_2, "font_small", 2, 1 }
gui_ld.CHECKS.win_help_check_show = { "check_box", 56, 330, 1, D.win_help_check_show,
  "font_ui", "font_ui", "font_ui", false, true }
dialog_button("win_help_button_credits", 156, 380)
dialog_button("win_help_button_ok", 300, 380)

-- WINDOW_MEDIUM: the credits' scrolling line (centred, moved by its effect) and OK.
T.win_credits_scroll_text = { 224, 236, "", "font_ui", 2, 1 }
dialog_button("win_credits_button_ok", 164, 262)

-- WINDOW_MEDIUM: the lose-life question.
line("win_lose_life_text_1", 224, 102)
line("win_lose_life_text_2", 224, 132)
dialog_button("win_lose_life_button_yes", 84, 180)
dialog_button("win_lose_life_button_no", 244, 180)

-- WINDOW_MEDIUM: the in-game menu, four menu buttons in a column.
menu_button("win_ingame_button_resume", 124, 42)
menu_button("win_ingame_button_abort", 124, 104)
menu_button("win_ingame_button_options", 124, 166)
menu_button("win_ingame_button_help", 124, 228)

-- WINDOW_MEDIUM: the options, a label right-aligned at x 150 before each control and the
-- done button below them. Sliders give the volumes 0 to 100.
local LABEL_X, SLIDER_X, LIST_X = 150, 182, 166
label("win_options_text_music", LABEL_X, 40)
S.win_options_slider_music_1 = { "slider_volume", SLIDER_X, 32, 1, 0, 101, 50, true }
label("win_options_text_sound", LABEL_X, 72)
S.win_options_slider_sound_1 = { "slider_volume", SLIDER_X, 64, 1, 0, 101, 50, true }
local function list(name, y)
  local items = D[name] or {}
  L[name] = { "list_options", LIST_X, y, 1, "font_ui", #items, 0, true, unpack(items) }
end
label("win_options_text_fullscreen", LABEL_X, 108)
list("win_options_list_fullscreen_1", 88)
label("win_options_text_quality", LABEL_X, 150)
list("win_options_list_quality_1", 130)
label("win_options_text_cursors", LABEL_X, 192)
list("win_options_list_cursors_1", 172)
label("win_options_text_showtips", LABEL_X, 234)
list("win_options_list_showtips_1", 214)
dialog_button("win_options_button_done", 164, 260)

-- WINDOW_LS, 512 x 480: the level summary. The caption sits on the title ribbon; under it a
-- sunk panel holds the four result rows (label, the run's value, the record and its
-- holder), a second one the level's bonus beside its medallion; OK and the dog below.
-- The values and records are filled in when the window opens; the rows start hidden.
local I = gui.IMAGES
local function image(name, sprite, x, y)
  I[name] = { x = x, y = y, rot = 0, hscale = 1, vscale = 1, visibility = true,
              color = { 255, 255, 255, 255 }, sprite = sprite }
end
T.win_level_summary_level = { 256, 10, "", "font_title", 2, 1 }
image("win_ls_win_down_1", "ls_panel_rows", 32, 44)
image("win_ls_win_down_2", "ls_panel_bonus", 32, 308)
local ROW_X, ROW_Y, ROW_STEP = 40, 50, 62
local rows = { "score", "time", "longest_cluster", "combo" }
for i, row in ipairs(rows) do
  local top = ROW_Y + (i - 1) * ROW_STEP
  local middle = top + 27
  image("win_ls_mat_normal_" .. i, i % 2 == 1 and "ls_mat_light" or "ls_mat_warm", ROW_X, top)
  T["win_ls_text_" .. row] = { 62, middle - 11, D["win_ls_text_" .. row], "font_ui", 1, 1 }
  T["win_ls_" .. row] = { 236, middle, "", "font_menu", 2, 1 }
  T["win_ls_" .. row .. "_record"] = { 384, middle - 9, "", "font_ui", 2, 1 }
  T["win_ls_" .. row .. "_record_name"] = { 384, middle + 12, "", "font_small", 2, 1 }
end
image("win_ls_mat_down", "ls_medallion", 48, 304)
image("win_ls_mat_up", "ls_garland", 76, 290)
-- The bonus picture is the level's own (level_bonuses), centred in the medallion.
image("win_ls_bonus", "", 92, 348)
T.win_ls_text_bonus = { 256, 348, "", "font_ui", 2, 1 }
dialog_button("win_levelsumary_button_ok", 196, 404)
image("win_ls_dog", "ls_dog", 352, 372)
