-- Images and texts of the GUI, read by name by the image and text widgets.
-- gui.IMAGES[name] = { x = , y = , rot = (degrees), hscale = , vscale = , visibility = (0 or 1),
--                      color = { a, r, g, b }, sprite = (a SPRITES name, "" for none) }: by key
-- gui.TEXTS[name]  = { x, y, text, font, alignment (1 left, 2 centred), visible (0 or 1),
--                      optional mat_present = true and mat_color = { a, r, g, b } }
-- gui.TEXTS[name .. "_color"] = { a, r, g, b } colours a text; without it it is white.
-- Texts print as they stand: write "%%" for a percent sign. Dialog texts are placed from
-- their window's top-left corner, the others in screen pixels (800 x 600).

gui = gui or {}
gui.IMAGES = gui.IMAGES or {}

gui.TEXTS = gui.TEXTS or {}
local T = gui.TEXTS

-- Intro.
T.intro_loading = { 400, 540, "Loading...", "font_ui", 2, 1 }
T.intro_anykey = { 400, 540, "Press any key to continue", "font_ui", 2, 0 }

-- The game's head-up display, left of the field.
T.game_text_map_number = { 115, 34, "", "font_small", 2, 1 }
T.game_text_scores = { 124, 87, "", "font_ui", 2, 1 }
T.game_text_lifes = { 137, 137, "", "font_ui", 2, 1 }
T.game_text_go = { 500, 270, "Go!", "font_title", 2, 1 }
T.game_text_time_bonus = { 500, 230, "", "font_title", 2, 1 }
T.game_text_time_out = { 500, 270, "Time is out!", "font_title", 2, 1 }
T.game_text_game_over = { 500, 270, "Game over", "font_title", 2, 1 }
T.game_text_press_any_key_to_continue = { 500, 330, "Press any key to continue", "font_ui", 2, 1 }
T.game_text_endless_game = { 500, 230, "Endless game", "font_title", 2, 1 }
T.game_text_great = { 500, 270, "Great!", "font_title", 2, 1 }
-- Texts that fly from a line's last cell (their place is the effect's), and the special
-- figure's cheer in the field's middle.
T.score_fly = { 0, 0, "", "font_ui", 2, 1 }
T.combo_fly = { 0, 0, "", "font_small", 2, 1 }
T.text_long_line = { 0, 0, "", "font_title", 2, 1 }
T.special_figure = { 0, 0, "Special figure!", "font_title", 2, 1 }

-- The banner at the start of a level.
T.game_start_level_number = { 500, 212, "", "font_title", 2, 1 }
T.game_start_level_phrase_0 = { 500, 260, "Open the path to the door", "font_ui", 2, 1 }
T.game_start_level_phrase_1 = { 500, 290, "before the time runs out!", "font_ui", 2, 1 }
T.game_start_anykey = { 500, 372, "Press any key to start", "font_small", 2, 1 }

-- The dialogs' texts are in dialogs.lua.
