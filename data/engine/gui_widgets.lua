-- Images and texts of the GUI, read by name by the image and text widgets.
-- gui.IMAGES[name] = { x, y, rot (degrees), hscale, vscale, visibility, color = { a, r, g, b },
--                      sprite (a SPRITES name, "" for none) }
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

-- Dialog texts, centred on the middle of their window: x is half the template's width
-- (WINDOW_TINY and WINDOW_SMALL 320, WINDOW_MEDIUM 448) and y the middle of the line. In
-- WINDOW_TINY the lines stand above the two buttons at y 188; the exit question leaves the
-- top to the sad dog.
T.exit_win_text_1 = { 160, 124, "Do you really want", "font_ui", 2, 1 }
T.exit_win_text_2 = { 160, 150, "to leave the game?", "font_ui", 2, 1 }
T.win_abort_text_1 = { 160, 70, "Leave this level?", "font_ui", 2, 1 }
T.win_abort_text_2 = { 160, 104, "The level's progress", "font_ui", 2, 1 }
T.win_abort_text_3 = { 160, 130, "will be lost.", "font_ui", 2, 1 }
T.win_delete_player_text_1 = { 160, 84, "Delete this player?", "font_ui", 2, 1 }
T.win_delete_player_text_2 = { 160, 116, "", "font_ui", 2, 1 }
T.mosaic_win_text = { 160, 90, "Put the pieces of this\npicture together now?", "font_ui", 2, 1 }
T.win_confirmwallpaper_text_0 = { 160, 40, "Set this picture as", "font_ui", 2, 1 }
T.win_confirmwallpaper_text_1 = { 160, 64, "your desktop wallpaper?", "font_ui", 2, 1 }
T.win_confirmwallpaper_text_2 = { 160, 96, "The picture you have on", "font_small", 2, 1 }
T.win_confirmwallpaper_text_3 = { 160, 116, "your desktop now is", "font_small", 2, 1 }
T.win_confirmwallpaper_text_4 = { 160, 136, "replaced. You can change", "font_small", 2, 1 }
T.win_confirmwallpaper_text_5 = { 160, 156, "it back in your settings.", "font_small", 2, 1 }
T.win_lose_life_text_1 = { 224, 110, "You lost a life.", "font_ui", 2, 1 }
T.win_lose_life_text_2 = { 224, 140, "Try the level again?", "font_ui", 2, 1 }
T.win_endless_closed_text = { 160, 56, "The endless game opens\nafter more story levels.", "font_ui", 2, 1 }
T.win_message_options_restart_0 = { 160, 56, "The change takes effect", "font_ui", 2, 1 }
T.win_message_options_restart_1 = { 160, 82, "after a restart.", "font_ui", 2, 1 }
