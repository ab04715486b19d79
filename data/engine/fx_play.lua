-- Effects of a line's resolution and of the bonuses in play. Times are ms. Flights run a
-- straight `motion` line from the point the game gives to the end of `pos` and end there
-- (or by their lifetime, whichever comes first); pieces blown away arc off and fade.
FX = FX or {}

local function curve(...)
  return { type = 1, param = 0, data = { ... } }
end

-- A collected element flies to a point, shrinking a little and fading out as it gets
-- there; `turn` spins it on its way (degrees over the flight). It ends by its lifetime, so
-- a caller that gives the end point too (the help window's boards) still sees it spin.
local function flight(x, y, speed, ms, turn)
  return {
    stopflags = 1, lifetime = ms, pos = { 0, 0, x, y }, motion = { type = 1 },
    velocity = curve(0, speed * 0.4, speed * 0.4, ms * 0.3, speed, speed),
    angle = curve(0, 0, 0, ms, turn or 0, turn or 0),
    hscale = curve(0, 1.15, 1.15, ms * 0.25, 0.9, 0.9, ms, 0.55, 0.55),
    color_a = curve(0, 255, 255, ms * 0.6, 255, 255, ms, 0, 0),
  }
end
-- A bonus flying to the HUD arrives, and acts, when it reaches the end of its line.
local function bonus_flight(x, y)
  local fx = flight(x, y, 650, 2500)
  fx.stopflags = 3
  fx.color_a = nil
  return fx
end
-- Toward the score panel, each of the eight at its own pace, aim and spin; the help
-- window's boards fly their collected pieces on them too.
FX.line_base_element_coollected_0 = flight(115, 87, 900, 1000, 90)
FX.line_base_element_coollected_1 = flight(100, 80, 980, 1000, -120)
FX.line_base_element_coollected_2 = flight(130, 92, 860, 1000, 150)
FX.line_base_element_coollected_3 = flight(108, 95, 1040, 1000, -180)
FX.line_base_element_coollected_4 = flight(122, 78, 940, 1000, 210)
FX.line_base_element_coollected_5 = flight(95, 90, 1000, 1000, -240)
FX.line_base_element_coollected_6 = flight(136, 84, 880, 1000, 270)
FX.line_base_element_coollected_7 = flight(112, 70, 1080, 1000, -300)
-- Toward the jars, which stand on the path in the field.
FX.line_base_element_jar_coollected_0 = flight(500, 300, 700, 1200)
FX.line_base_element_jar_coollected_1 = flight(470, 320, 760, 1200)
FX.line_base_element_jar_coollected_2 = flight(530, 290, 660, 1200)

-- Bonuses flying to the HUD: the game aims them at the score panel and at the timer.
FX.bonus_score_fly = bonus_flight(115, 87)
FX.bonus_time_fly = bonus_flight(515, 572)
FX.bonus_cbfiller_fly = bonus_flight(115, 470)

-- A piece blown away by a bomb or a long line's blast: up and off to its side, spinning.
local function blown(heading, turn)
  return {
    stopflags = 1, lifetime = 700,
    -- the heading starts at `heading` degrees and turns `turn` degrees a second
    motion = { type = 2, data = { type = 2, param = 0, start_value = heading,
                                  data = { 0, turn, turn } } },
    velocity = curve(0, 260, 260, 700, 120, 120),
    angle = curve(0, 0, 0, 700, turn, turn),
    hscale = curve(0, 1, 1, 700, 0.4, 0.4),
    color_a = curve(0, 255, 255, 450, 255, 255, 700, 0, 0),
  }
end
FX.bomb_exlposion_left = blown(-135, -220)
FX.bomb_exlposion_right = blown(-45, 220)
FX.bomb_exlposion_center = blown(-90, 0)

-- An opened path square's sparkle rises and fades; the path opener's glow swells.
FX.path_opened = {
  stopflags = 1, lifetime = 600,
  motion = { type = 2, data = curve(0, -90, -90) },
  velocity = curve(0, 40, 40),
  hscale = curve(0, 0.6, 0.6, 600, 1.3, 1.3),
  color_a = curve(0, 255, 255, 300, 255, 255, 600, 0, 0),
}
FX.path_open_effect = {
  stopflags = 1, lifetime = 700,
  hscale = curve(0, 0.3, 0.3, 350, 1.4, 1.4, 700, 1.8, 1.8),
  color_a = curve(0, 255, 255, 350, 230, 230, 700, 0, 0),
}

-- A spawned piece drops into its cell from a little above and settles with a bounce.
local function appear(ms, from)
  return {
    stopflags = 1, lifetime = ms, pos = { 0, 0, 0, 0 },
    hscale = curve(0, from, from, ms * 0.6, 1.15, 1.15, ms, 1, 1),
    color_a = curve(0, 0, 0, ms * 0.4, 255, 255),
  }
end
FX.box_appear = appear(450, 0.4)
FX.stone_appear = appear(450, 0.4)
FX.destroyer_appear = appear(500, 0.2)
FX.bomb_appear = appear(500, 0.2)
FX.box_destroyer_appear = appear(500, 0.2)
FX.stone_destroyer_appear = appear(500, 0.2)
FX.bonus_score_appear = appear(500, 0.2)
FX.time_appear = appear(500, 0.2)
FX.pathopener_appear = appear(500, 0.2)
FX.pathrevealer_appear = appear(500, 0.2)
FX.cbfiller_appear = appear(500, 0.2)

-- A new lock freezes over its element: the ice swells from nothing and settles.
FX.lock_appear = {
  stopflags = 1, lifetime = 600, pos = { 0, 0, 0, 0 },
  hscale = curve(0, 0.1, 0.1, 400, 1.15, 1.15, 600, 1, 1),
  color_a = curve(0, 0, 0, 300, 255, 255),
}

-- A jar comes onto the path: it swells into its cell. An element landing in it makes it
-- bob once; the elements fill it from above, falling onto the jar's centre.
FX.jar_appear = {
  stopflags = 1, lifetime = 500,
  hscale = curve(0, 0.2, 0.2, 350, 1.1, 1.1, 500, 1, 1),
  color_a = curve(0, 0, 0, 250, 255, 255),
}
FX.jar_hit = {
  stopflags = 1, lifetime = 250, pos = { 0, 0, 0, 0 },
  hscale = curve(0, 1, 1, 120, 1.12, 1.12, 250, 1, 1),
}
FX.line_jar_fill = {
  stopflags = 3, lifetime = 1500, pos = { 0, -40, 0, 0 }, motion = { type = 1 },
  velocity = curve(0, 200, 200, 600, 700, 700),
  hscale = curve(0, 1, 1, 1000, 0.7, 0.7),
}

-- The full combo bar flashes once and fades.
FX.cb_progress_effect_1 = {
  stopflags = 1, lifetime = 700, pos = { 34, 397, 34, 397 },
  color_a = curve(0, 255, 255, 200, 255, 255, 700, 0, 0),
  vscale = curve(0, 1, 1, 700, 2.5, 2.5),
}
-- The change helper: the hovered element swells a little, the chosen one more; the two
-- swapped elements fly from their old cells to their new ones.
FX.ic_hint = {
  stopflags = 1, lifetime = 600,
  hscale = curve(0, 1, 1, 300, 1.08, 1.08, 600, 1, 1),
}
FX.ic_hint2 = {
  stopflags = 1, lifetime = 500,
  hscale = curve(0, 1.12, 1.12, 250, 1.2, 1.2, 500, 1.12, 1.12),
}
FX.ic_fly = {
  stopflags = 3, lifetime = 800, pos = { 0, 0, 0, 0 }, motion = { type = 1 },
  velocity = curve(0, 120, 120, 200, 260, 260),
}
-- The shuffle: the elements lift and shrink where they stand, then fly to their new cells.
FX.shuffle_begin = {
  stopflags = 1, lifetime = 450,
  hscale = curve(0, 1, 1, 450, 0.7, 0.7),
  color_a = curve(0, 255, 255, 450, 200, 200),
}
FX.shuffle_end = {
  stopflags = 3, lifetime = 1500, pos = { 0, 0, 0, 0 }, motion = { type = 1 },
  velocity = curve(0, 250, 250, 500, 600, 600),
  hscale = curve(0, 0.7, 0.7, 600, 1, 1),
  color_a = curve(0, 200, 200, 600, 255, 255),
}
