-- The wallpapers screen's and the mosaic's texts (see engine/gui_widgets.lua for the form).
local T = gui.TEXTS

T.wp_caption = { 400, 34, "Wallpapers", "font_title", 2, 1 }
-- Under each thumbnail: its name.
T.wp_despription_1 = { 168, 234, "Honey Meadow", "font_small", 2, 1 }
T.wp_despription_2 = { 400, 234, "Sunflower Evening", "font_small", 2, 1 }
T.wp_despription_3 = { 632, 234, "Lily Pond", "font_small", 2, 1 }
T.wp_despription_4 = { 168, 430, "Starry Garden", "font_small", 2, 1 }
T.wp_despription_5 = { 400, 430, "Blossom Spring", "font_small", 2, 1 }
T.wp_despription_6 = { 632, 430, "Autumn Harvest", "font_small", 2, 1 }
-- Over the preview's bottom edge.
T.wp_preview = { 400, 572, "Click or press any key to go back", "font_ui", 2, 1,
  mat_present = true, mat_color = { 210, 255, 244, 224 } }

T.mosaic_text_solved = { 0, 0, "Well done!", "font_title", 2, 1,
  mat_present = true, mat_color = { 200, 255, 244, 224 } }

-- Messages of the wallpapers screen, in WINDOW_SMALL (lines centred at x 160).
T.win_message_wallpaper_set_0 = { 160, 56, "The picture is now", "font_ui", 2, 1 }
T.win_message_wallpaper_set_1 = { 160, 82, "your desktop wallpaper.", "font_ui", 2, 1 }
T.win_message_wallpaper_not_set_0 = { 160, 44, "Your desktop did not take", "font_ui", 2, 1 }
T.win_message_wallpaper_not_set_1 = { 160, 70, "the picture. It is saved", "font_ui", 2, 1 }
T.win_message_wallpaper_not_set_2 = { 160, 96, "in the game's user folder.", "font_ui", 2, 1 }
-- A locked wallpaper: the story awards them one after another.
local order = { "first", "second", "third", "fourth", "fifth", "sixth" }
for w = 0, 5 do
  T["win_message_wallpaper_closed_" .. w .. "_0"] = { 160, 44, "This is the story's", "font_ui", 2, 1 }
  T["win_message_wallpaper_closed_" .. w .. "_1"] = { 160, 70, order[w + 1] .. " wallpaper. Play on", "font_ui", 2, 1 }
  T["win_message_wallpaper_closed_" .. w .. "_2"] = { 160, 96, "to earn it!", "font_ui", 2, 1 }
end
