-- The story map and the comics: their buttons, the cloth's drop, the glints by the play
-- button and the comics' page turn. The map's pictures are on art/map/map.sheet; its
-- buttons stand on the board along the bottom of its backdrop.
FX = FX or {}
ps = ps or {}
ps.ORIGINAL_PS = ps.ORIGINAL_PS or {}
gui_ld = gui_ld or {}
gui_ld.BUTTONS = gui_ld.BUTTONS or {}

local function curve(...)
  return { type = 1, param = 0, data = { ... } }
end

local B = gui_ld.BUTTONS
B.map_menu = { "button_menu", 30, 540, 1, "Menu", "font_menu", "font_menu_hover", "font_menu_pressed",
               true, sound_on_cover = "menu_move_normal", sound_on_click = "menu_in" }
B.map_timeless = { "button_menu", 300, 540, 1, "No timer", "font_menu", "font_menu_hover",
                   "font_menu_pressed", true }
B.map_play = { "button_menu", 570, 540, 1, "Play", "font_menu", "font_menu_hover", "font_menu_pressed",
               true, sound_on_cover = "menu_move_normal", sound_on_click = "menu_in" }

-- The cloth drops from above the screen onto its place and settles (it must end: the map
-- waits for it before it takes input).
FX.map_linen_appear = {
  stopflags = 2, pos = { 0, -560, 0, 0 },
  motion = { type = 1 }, velocity = curve(0, 1700, 1700, 300, 1200, 1200, 520, 260, 260),
}

-- Glints that hop about the play button for as long as the map is shown.
ps.ORIGINAL_PS.map_play = { 0, 0, 0, 0, false, 1, 150, 26, 3, 0, "sparkle", 0, 0 }

-- The comics' buttons at the bottom corners of a page.
B.comics_prev = { "button_menu", 20, 542, 1, "Back", "font_menu", "font_menu_hover", "font_menu_pressed",
                  true, sound_on_cover = "menu_move_normal", sound_on_click = "menu_in" }
B.comics_next = { "button_menu", 580, 542, 1, "Next", "font_menu", "font_menu_hover", "font_menu_pressed",
                  true, sound_on_cover = "menu_move_normal", sound_on_click = "menu_in" }

-- A page turn: the old page's alpha from 255 to exactly 0 while the new one comes in.
FX.comics_change_page = { stopflags = 1, lifetime = 600, color_a = curve(0, 255, 255, 600, 0, 0) }
