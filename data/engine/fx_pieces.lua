-- Effects of the field's pieces. Times are ms. Flying parts head off along a turning
-- course (motion type 2: the heading starts at start_value degrees and turns at the rate of
-- its data, degrees a second), each drawing its own speed and turn from the ranges, so the
-- twelve pieces of one break scatter; they spin, shrink and fade, and end by lifetime.
FX = FX or {}

local function curve(...)
  return { type = 1, param = 0, data = { ... } }
end

-- A piece thrown from where a box, a stone or a lock breaks.
local function debris(heading, turn_min, turn_max, speed_min, speed_max, ms)
  return {
    stopflags = 1, lifetime = ms,
    motion = { type = 2, param = 0, start_value = heading,
               data = { 0, turn_min, turn_max, ms, turn_min, turn_max } },
    velocity = curve(0, speed_min, speed_max, ms, speed_min * 0.6, speed_max * 0.6),
    angle = curve(0, 0, 0, ms, -300, 300),
    hscale = curve(0, 1, 1, ms, 0.5, 0.7),
    color_a = curve(0, 255, 255, ms * 0.6, 255, 255, ms, 0, 0),
  }
end
FX.box_break_a = debris(-125, -260, -120, 90, 190, 750)
FX.box_break_b = debris(-55, 120, 260, 90, 190, 750)
FX.box_break_c = debris(-160, -200, -60, 60, 150, 650)
FX.box_break_d = debris(-20, 60, 200, 60, 150, 650)
FX.ice_break_a = debris(-115, -240, -100, 110, 210, 600)
FX.ice_break_b = debris(-65, 100, 240, 110, 210, 600)
FX.ice_break_c = debris(-170, -160, -40, 80, 170, 550)
FX.ice_break_d = debris(-10, 40, 160, 80, 170, 550)

-- A used bonus square's picture rises from its cell, swells and fades.
local function used(ms)
  return {
    stopflags = 1, lifetime = ms,
    motion = { type = 2, param = 0, start_value = -90, data = { 0, 0, 0 } },
    velocity = curve(0, 90, 90, ms, 20, 20),
    hscale = curve(0, 1, 1, ms, 1.9, 1.9),
    color_a = curve(0, 255, 255, ms * 0.4, 230, 230, ms, 0, 0),
  }
end
FX.bonus_boxdestroyer_used = used(650)
FX.bonus_randomdestroyer_used = used(650)
FX.bonus_randomcolordestroyer_used = used(650)
FX.bonus_stonedestroyer_used = used(650)
FX.bonus_pathopener_used = used(700)
FX.bonus_pathrevealer_used = used(700)

-- What a jar or a box holds sways and breathes; the piece restarts it whenever it ends.
FX.jar_element_anim = {
  stopflags = 1, lifetime = 1600, pos = { 0, 2, 0, 2 },
  angle = curve(0, -7, -7, 800, 7, 7, 1600, -7, -7),
  hscale = curve(0, 1, 1, 800, 1.06, 1.06, 1600, 1, 1),
}
FX.box_element_anim = {
  stopflags = 1, lifetime = 2000, pos = { 0, 0, 0, 0 },
  angle = curve(0, -4, -4, 1000, 4, 4, 2000, -4, -4),
  hscale = curve(0, 1, 1, 1000, 0.94, 0.94, 2000, 1, 1),
}

-- Destroy animations, drawn over the piece: a flash for an element, dust for a box or a stone.
FX.element_destroy_fx = {
  stopflags = 1, lifetime = 380, pos = { 0, 0, 0, 0 },
  hscale = curve(0, 0.4, 0.4, 380, 1.4, 1.4),
  color_a = curve(0, 255, 255, 200, 255, 255, 380, 0, 0),
}
FX.box_destroy_fx = {
  stopflags = 1, lifetime = 480, pos = { 0, 0, 0, 0 },
  hscale = curve(0, 0.6, 0.6, 480, 1.5, 1.5),
  color_a = curve(0, 240, 240, 250, 220, 220, 480, 0, 0),
}
FX.stone_destroy_fx = {
  stopflags = 1, lifetime = 520, pos = { 0, 0, 0, 0 },
  hscale = curve(0, 0.7, 0.7, 520, 1.5, 1.5),
  color_a = curve(0, 240, 240, 280, 220, 220, 520, 0, 0),
}
