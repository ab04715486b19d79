-- The trophies screen: its texts, the cabinet's trophy images, the back button, the effects
-- of the presentation, the enlargement and the sparks, and the particles of a trophy put in
-- its place. The cabinet's niches (art/trophies/trophies_back.svg) hold trophy t (0 to 14)
-- at column t % 5 (x 170, 285, 400, 515, 630) and row t // 5 (y 156, 276, 396, standing
-- on the shelves); the presented and enlarged trophy stands at (400, 250). Text effects
-- carry no angle.
FX = FX or {}
gui = gui or {}
gui.IMAGES = gui.IMAGES or {}
gui.TEXTS = gui.TEXTS or {}
gui_ld = gui_ld or {}
gui_ld.BUTTONS = gui_ld.BUTTONS or {}

local CENTRE_X, CENTRE_Y = 400, 250
local SMALL = 0.45 -- the large picture (200 px) shrunk to the cabinet's 90 px
local function place(n) -- trophy n from 1
  local t = n - 1
  return 170 + (t % 5) * 115, 156 + math.floor(t / 5) * 120
end
local function curve(...)
  return { type = 1, param = 0, data = { ... } }
end
local function along(...) -- over the motion's progress, in percent
  return { type = 1, param = 1, data = { ... } }
end
local function turning(degrees_a_second)
  return { type = 2, param = 0, data = { 0, degrees_a_second, degrees_a_second }, start_value = 0 }
end

-- Texts: the title on the ribbon, the presentation's two lines, the enlargement's two and
-- the hints in the parchment strip (hidden until the cursor rests on a trophy).
local T = gui.TEXTS
T.trophies_title = { 400, 38, "Trophies", "font_title", 2, 1 }
T.trophy_new_trophy = { 400, 110, "A new trophy!", "font_title", 2, 1 }
T.trophy_new_trophy_desription = { 400, 398, "", "font_menu", 2, 1 }
T.trophy_enlarge_trophy = { 0, 0, "Your trophy", "font_title", 2, 1 }
T.trophy_enlarge_desription = { 0, 0, "", "font_menu", 2, 1 }
local hints = {
  "Collect one line of 12 pieces or more.",
  "Reach a combo of 4 lines of one colour.",
  "Reach a combo of 7 lines of one colour.",
  "Win 5 story levels in a row without a helper.",
  "Win 15 story levels in a row without a helper.",
  "Reach level 30 of the endless game.",
  "Reach level 15 of the endless game.",
  "Reach level 5 of the endless game.",
  "Play the story through to its last level.",
  "Win 5 story levels in a row before the timer warns.",
  "Win 15 story levels in a row before the timer warns.",
  "Make 5 special figures.",
  "Make 20 special figures.",
  "Collect 5000 pieces over all your games.",
  "Collect 1000 pieces over all your games.",
}
for n, hint in ipairs(hints) do
  T["trophy_hint_" .. n] = { 400, 515, hint, "font_ui", 2, 0 }
end

-- The cabinet's trophies.
for n = 1, 15 do
  local x, y = place(n)
  gui.IMAGES["trophy_image_" .. n] = { x = x, y = y, rot = 0, hscale = 1, vscale = 1, visibility = 1,
                                       color = { 255, 255, 255, 255 }, sprite = "trophy_small_" .. n }
end

gui_ld.BUTTONS.trophies_button_back = { "button_menu", 300, 542, 1, "Back", "font_menu", "font_menu_hover",
                                 "font_menu_pressed", true, sound_on_cover = "menu_move_normal",
                                 sound_on_click = "menu_in" }

-- A spark's timer (run at double speed by the screen) and the spark itself, born where the
-- screen puts it.
FX.emerald_spark = { counter = { 2, 0, 0, 1, 0, 1, 1, 1, true, 1400, 3600 } }
FX.emerald_spark_line = {
  stopflags = 1, lifetime = 700,
  hscale = curve(0, 0.2, 0.2, 250, 1.0, 1.3, 700, 0.1, 0.1),
  angle = turning(160),
  color_a = curve(0, 0, 0, 150, 255, 255, 450, 255, 255, 700, 0, 0),
}

-- The lights stand in the middle and never end: the screen draws them while its trophy's
-- effect runs. A light turns (degrees a second, 0 none) and scales and fades from one value
-- to another over ms, or breathes between two scales over a period (breathe_ms).
local function light(turn, scale_from, scale_to, alpha_from, alpha_to, ms, breathe_ms)
  local fx = { pos = { CENTRE_X, CENTRE_Y, 0, 0 },
               color_a = curve(0, alpha_from, alpha_from, ms, alpha_to, alpha_to) }
  if turn ~= 0 then fx.angle = turning(turn) end
  if breathe_ms then
    fx.hscale = { type = 1, param = 0, period = breathe_ms,
                  data = { 0, scale_from, scale_from, breathe_ms / 2, scale_to, scale_to,
                           breathe_ms, scale_from, scale_from } }
  else
    fx.hscale = curve(0, scale_from, scale_from, ms, scale_to, scale_to)
  end
  return fx
end

-- The presentation's rays and glow.
FX.new_trophy_light_appear = light(18, 0.2, 1.15, 0, 230, 900)
FX.new_trophy_light_appear_2 = light(0, 0.95, 1.1, 0, 255, 500, 1600)
FX.new_trophy_light_disappear = light(18, 1.15, 0.4, 230, 0, 600)
FX.new_trophy_light_disappear_2 = light(0, 1.0, 0.3, 255, 0, 500)

-- The new trophy pops up in the middle with a little swing.
FX.new_trophy_appear = {
  stopflags = 1, lifetime = 1000, pos = { CENTRE_X, CENTRE_Y, 0, 0 },
  hscale = curve(0, 0.1, 0.1, 550, 1.2, 1.2, 800, 0.95, 0.95, 1000, 1, 1),
  angle = curve(0, -25, -25, 550, 8, 8, 800, -3, -3, 1000, 0, 0),
  color_a = curve(0, 0, 0, 300, 255, 255),
}

-- The enlargement's texts; the trophy itself moves along trophy_to_center_<n>
-- and goes back along new_trophy_disappear_<n>, as a new trophy does.
FX.trophy_text_1_show = {
  stopflags = 1, lifetime = 500, pos = { CENTRE_X, 84, CENTRE_X, 110 },
  motion = { type = 1 }, velocity = curve(0, 80, 80),
  color_a = curve(0, 0, 0, 400, 255, 255),
}
FX.trophy_text_2_show = {
  stopflags = 1, lifetime = 500, pos = { CENTRE_X, 420, CENTRE_X, 398 },
  motion = { type = 1 }, velocity = curve(0, 70, 70),
  color_a = curve(0, 0, 0, 400, 255, 255),
}
FX.trophy_text_1_hide = {
  stopflags = 1, lifetime = 300, pos = { CENTRE_X, 110, 0, 0 },
  color_a = curve(0, 255, 255, 300, 0, 0),
}
FX.trophy_text_2_hide = {
  stopflags = 1, lifetime = 300, pos = { CENTRE_X, 398, 0, 0 },
  color_a = curve(0, 255, 255, 300, 0, 0),
}

-- The enlargement's rays and glow.
FX.trophy_effect_1_show = light(-14, 0.2, 0.9, 0, 180, 700)
FX.trophy_effect_2_show = light(0, 0.85, 1.0, 0, 220, 500, 1800)
FX.trophy_effect_1_hide = light(-14, 0.9, 0.3, 180, 0, 400)
FX.trophy_effect_2_hide = light(0, 0.9, 0.3, 220, 0, 400)

-- Each trophy's way between its niche and the middle, shrinking or growing on the way so
-- that it leaves and reaches the niche at the cabinet's size.
for n = 1, 15 do
  local x, y = place(n)
  FX["new_trophy_disappear_" .. n] = {
    stopflags = 2, pos = { CENTRE_X, CENTRE_Y, x, y }, motion = { type = 1 },
    velocity = curve(0, 250, 250, 300, 650, 650),
    hscale = along(0, 1, 1, 100, SMALL, SMALL),
  }
  FX["trophy_to_center_" .. n] = {
    stopflags = 2, pos = { x, y, CENTRE_X, CENTRE_Y }, motion = { type = 1 },
    velocity = curve(0, 650, 650, 400, 300, 300),
    hscale = along(0, SMALL, SMALL, 80, 1.15, 1.15, 100, 1.1, 1.1),
  }
end
