-- The wallpapers screen and the mosaic: their effects, particle system, widgets and texts.
-- The pictures and sprites come from art/wallpapers/*.sheet.
FX = FX or {}

local function curve(...)
  return { type = 1, param = 0, data = { ... } }
end

-- A newly earned thumbnail flashes gold out of nothing and settles at opaque white, since
-- the colour stays on the shared sprite.
FX.new_wp_appear = {
  stopflags = 1, lifetime = 1800,
  color_a = curve(0, 0, 0, 700, 255, 255),
  color_b = curve(0, 60, 60, 900, 60, 60, 1800, 255, 255),
  color_g = curve(0, 200, 200, 900, 210, 210, 1800, 255, 255),
}

-- The mosaic: the picked piece's frame pulses for as long as it is picked.
FX.mosaic_select_pulse = {
  stopflags = 1, restarts = -1, lifetime = 800,
  color_a = curve(0, 255, 255, 400, 150, 150, 800, 255, 255),
}
-- A piece that lands home turns from the picture into its placed look and flashes.
FX.mosaic_fade = { stopflags = 1, lifetime = 700, color_a = curve(0, 255, 255, 700, 0, 0) }
FX.mosaic_flash = {
  stopflags = 1, lifetime = 600,
  color_a = curve(0, 0, 0, 120, 255, 255, 600, 0, 0),
}
-- Solved: the whole picture fades in over the placed pieces, the text pops in the middle
-- of the grid and stays a moment before the screen leaves.
FX.mosaic_solve_appear = { stopflags = 1, lifetime = 2600, color_a = curve(0, 0, 0, 1500, 255, 255) }
FX.text_mosaic_solve_appear = {
  stopflags = 1, lifetime = 2800, pos = { 288, 337, 288, 337 },
  hscale = curve(0, 0.4, 0.4, 350, 1.15, 1.15, 550, 1, 1),
  color_a = curve(0, 0, 0, 300, 255, 255),
}
-- The hint nods twice after the tip, at its own place.
FX.mosaic_hint = {
  stopflags = 1, lifetime = 1600, pos = { 556, 316, 556, 316 },
  color_a = curve(0, 0, 0, 300, 255, 255),
  color_b = curve(0, 255, 255, 400, 140, 140, 800, 255, 255, 1200, 140, 140, 1600, 255, 255),
}

-- Golden sparks round a newly earned thumbnail: launched at its top-left corner, the
-- emitters sit on its middle and its two sides.
ps = ps or {}
ps.ORIGINAL_PS = ps.ORIGINAL_PS or {}
ps.ORIGINAL_PS.wallpapers_add = { 0, 0, 1600, 1600, true, -1, 0, 0, 0, 0,
  "burst", 96, 54, "stars", 30, 54, "stars", 162, 54, "sparkle", 96, 20 }

gui_ld = gui_ld or {}
-- The wallpapers screen's controls along the bottom; the placement list holds exactly
-- three items: stretched, centred, tiled.
gui_ld.LISTS.wp_mode = { "list_options", 52, 506, 1, "font_ui", 3, 0, true,
  "Stretched", "Centred", "Tiled" }
gui_ld.BUTTONS.wp_preview = { "button_dialog", 336, 504, 1, "Preview", "font_ui", "font_ui", "font_ui", true }
gui_ld.BUTTONS.wp_set = { "button_dialog", 470, 504, 1, "Set", "font_ui", "font_ui", "font_ui", true }
gui_ld.BUTTONS.wp_ok = { "button_dialog", 630, 504, 1, "Back", "font_ui", "font_ui", "font_ui", true }
gui_ld.BUTTONS.mosaic_ok = { "button_dialog", 610, 520, 1, "Back", "font_ui", "font_ui", "font_ui", true }
