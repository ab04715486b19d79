-- The main menu: its main buttons down the left, the four player lines at the top left (tilted
-- by the menu around line 1), and the three groups that slide in on the cloth panel
-- (art/mainmenu, the cloth at 440, 22, 340 x 560): the mode buttons, the options panel and
-- the high-score panel. Positions are the widgets' top-left corners on the 800 x 600 screen;
-- texts are centred on their (x, y) unless said. The menu places each group at these
-- positions plus the group's slide offset.
FX = FX or {}
gui = gui or {}
gui.BUTTONS = gui.BUTTONS or {}
gui.TEXTS = gui.TEXTS or {}
gui_ld = gui_ld or {}
for _, kind in ipairs({ "BUTTONS", "EDITS", "LISTS", "SLIDERS" }) do
  gui_ld[kind] = gui_ld[kind] or {}
end
local B, E, L, S, T = gui_ld.BUTTONS, gui_ld.EDITS, gui_ld.LISTS, gui_ld.SLIDERS, gui.TEXTS

local function curve(...)
  return { type = 1, param = 0, data = { ... } }
end
local function menu_button(name, x, y, caption)
  B[name] = { "button_menu", x, y, 1, caption, "font_menu", "font_menu_hover", "font_menu_pressed", true }
end

-- The player lines' look, 280 x 34: a ribbon that glows while hovered; captions printed
-- centred on it.
gui.BUTTONS.button_player = {
  140, 17,   140, 16,   140, 18,
  40, 40, 40, 40,
  4, 2,
  0, 2, 280, 30,
  "button_player_normal", "button_player_pressed",
  "", "", false, false, false, false,
}

-- Main buttons, left, on the grass.
menu_button("mainmenu_options", 30, 330, "Options")
menu_button("mainmenu_highscores", 30, 392, "High scores")
menu_button("mainmenu_help", 30, 454, "Help")
menu_button("mainmenu_exit", 30, 516, "Exit")

-- Player lines: "Player" and the name (set by the menu), then two lines the menu fills from
-- texts.SCREEN_MAINMENU.
local function player_line(n, y, caption, font)
  B["button_player_line_" .. n] = { "button_player", 34, y, 1, caption, font, font, font, true }
end
player_line(1, 34, "Player:", "font_ui")
player_line(2, 62, "", "font_menu")
player_line(3, 98, "", "font_small")
player_line(4, 120, "", "font_small")

-- The mode buttons on the cloth.
menu_button("mainmenu_story_mode", 510, 130, "Story")
menu_button("mainmenu_endless_mode", 510, 230, "Endless")
menu_button("mainmenu_trophies", 510, 330, "Trophies")
menu_button("mainmenu_wallpapers", 510, 430, "Wallpapers")

-- The options panel: a title, then a label above each control, OK at the foot. Sliders
-- give the volumes 0 to 100; the lists' items are those of the options window.
local MID = 610
T.text_options_options = { MID, 94, "Options", "font_title", 2, 1 }
-- The slider rows are lower than the list rows.
local function row(n) return n <= 2 and 128 + (n - 1) * 48 or 224 + (n - 3) * 64 end
T.text_options_music = { MID, row(1), "Music", "font_ui", 2, 1 }
S.win_options_slider_music = { "slider_volume", MID - 112, row(1) + 20, 1, 0, 101, 50, true }
T.text_options_sound = { MID, row(2), "Sound", "font_ui", 2, 1 }
S.win_options_slider_sound = { "slider_volume", MID - 112, row(2) + 20, 1, 0, 101, 50, true }
local D = texts.DIALOGS
local function list(name, from, n)
  local items = D[from] or {}
  L["win_options_list_" .. name] = { "list_options", MID - 126, row(n) + 12, 1, "font_ui", #items, 0, true,
                                     unpack(items) }
end
T.text_options_full_screen = { MID, row(3), "Screen", "font_ui", 2, 1 }
list("fullscreen", "win_options_list_fullscreen_1", 3)
T.text_options_quality = { MID, row(4), "Colours", "font_ui", 2, 1 }
list("quality", "win_options_list_quality_1", 4)
T.text_options_custom_cursors = { MID, row(5), "Cursor", "font_ui", 2, 1 }
list("cursors", "win_options_list_cursors_1", 5)
T.text_options_show_tips = { MID, row(6), "Tips", "font_ui", 2, 1 }
list("showtips", "win_options_list_showtips_1", 6)
menu_button("button_options_ok", MID - 100, 478, "OK")
-- Kept for the panel's layout; the menu never draws it.
menu_button("button_options_cancel", MID - 100, 540, "Cancel")

-- The high-score panel: its title and the mode list, the column labels and one text per
-- column, printed once a row (rows mainmenu_data.highscores_table_dh apart; names are
-- printed from their top-left corner, numbers and scores right-aligned on the row's middle).
-- The name edit stands on the row of the score being named, its (x, y) here being its
-- corner's offset from that row's name.
T.text_highscores_gamemode = { MID, 94, "High scores", "font_title", 2, 1 }
L.win_highscores_list_mode = { "list_options", MID - 126, 118, 1, "font_ui", 2, 0, true, "Story", "Endless" }
T.text_highscores_name = { 504, 164, "Name", "font_ui", 1, 1 }
T.text_highscores_score = { 740, 175, "Score", "font_ui", 4, 1 }
T.text_highscores_numbers = { 492, 204, "", "font_ui", 4, 1 }
T.text_highscores_names = { 504, 193, "", "font_ui", 1, 1 }
T.text_highscores_scores = { 740, 204, "", "font_ui", 4, 1 }
E.edit_highscores_name = {
  "edit_name", -14, -10, 1, "", "font_ui", "font_ui", "font_ui", 220, 0, true,
}
menu_button("button_highscores_ok", MID - 100, 480, "OK")

-- The cloth slides down from above the screen and swings a little as it stops, or is pulled
-- back up; the shade fades with it.
FX.linen_appear = {
  stopflags = 2, pos = { 0, -600, 0, 0 }, motion = { type = 1 },
  velocity = curve(0, 2400, 2400, 300, 700, 700),
  color_a = curve(0, 0, 0, 450, 255, 255),
}
FX.linen_disappear = {
  stopflags = 2, pos = { 0, 0, 0, -600 }, motion = { type = 1 },
  velocity = curve(0, 500, 500, 250, 2600, 2600),
  color_a = curve(0, 255, 255, 250, 0, 0),
}

-- Glints hopping about the game's name on the backdrop, as long as the menu lives.
ps.ORIGINAL_PS.mainmenu_logo = { 0, 0, 0, 0, false, 1, 180, 40, 3, 0, "sparkle", -70, 0, "sparkle", 70, 0 }
