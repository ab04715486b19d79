-- The game screen's effects. Times in curves and lifetimes are ms; `pos` gives the start
-- and end points of a `motion` line (the game may give its own), `velocity` its speed in
-- px a second. The HUD parts and texts that "follow" an effect are drawn at their own place
-- plus the effect's position, so appear effects run to (0, 0) and disappear effects start
-- there. Looping effects restart for ever (restarts -1); every other effect ends.
FX = FX or {}

local function curve(...)
  return { type = 1, param = 0, data = { ... } }
end
local function slide(x1, y1, x2, y2, speed, fade_in)
  local fx = { stopflags = 2, pos = { x1, y1, x2, y2 }, motion = { type = 1 },
               velocity = curve(0, speed, speed) }
  if fade_in == true then fx.color_a = curve(0, 0, 0, 300, 255, 255) end
  if fade_in == false then fx.color_a = curve(0, 255, 255, 200, 255, 255, 500, 0, 0) end
  return fx
end
local function fade(ms, from, to)
  return { stopflags = 1, lifetime = ms, color_a = curve(0, from, from, ms, to, to) }
end
local function pop(ms, from, to)
  return { stopflags = 1, lifetime = ms, hscale = curve(0, from, from, ms, to, to),
           color_a = curve(0, from < to and 0 or 255, from < to and 0 or 255,
                           ms, from < to and 255 or 0, from < to and 255 or 0) }
end

-- The next level's background slides in over 1.2 s.
FX.line_back_change = { stopflags = 1, lifetime = 1200 }
-- New pieces on the field swell into their cell.
FX.random_element_appear = pop(300, 0.2, 1)
FX.random_bonus_appear = pop(450, 0.2, 1)

-- The field drops in from above and falls away below; the field's origin follows.
FX.gamefield_appear = slide(250, -520, 250, 20, 1500, true)
FX.gamefield_disappear = slide(250, 20, 250, 640, 1500, false)
-- The HUD parts slide in from the left (the timer from below) and back out.
FX.minimap_appear = slide(-260, 0, 0, 0, 900, true)
FX.minimap_disappear = slide(0, 0, -260, 0, 900, false)
FX.timer_appear = slide(0, 90, 0, 0, 300, true)
FX.timer_disappear = slide(0, 0, 0, 90, 300, false)
FX.score_appear = slide(-260, 0, 0, 0, 1000, true)
FX.score_disappear = slide(0, 0, -260, 0, 1000, false)
FX.life_appear = slide(-260, 0, 0, 0, 1100, true)
FX.life_disappear = slide(0, 0, -260, 0, 1100, false)
-- The level-start banner drops from above the screen and rises away.
FX.start_info_appear = slide(0, -460, 0, 0, 1400, true)
FX.start_info_disappear = slide(0, 0, 0, -460, 1400, false)

-- Texts in the field's middle.
FX.text_go = {
  stopflags = 1, lifetime = 900,
  hscale = curve(0, 0.6, 0.6, 250, 1.2, 1.2, 900, 1.5, 1.5),
  color_a = curve(0, 0, 0, 150, 255, 255, 600, 255, 255, 900, 0, 0),
}
FX.animal_appear = pop(400, 0.1, 1)
FX.animal_disappear = pop(400, 1, 0.1)
FX.text_press_any_key_appear = fade(400, 0, 255)
FX.text_press_any_key_disappear = fade(300, 255, 0)
FX.text_time_bonus_appear = slide(0, 40, 0, 0, 160, true)
FX.text_time_bonus_disappear = fade(400, 255, 0)
FX.text_time_out_appear = {
  stopflags = 1, lifetime = 700,
  hscale = curve(0, 2, 2, 350, 0.9, 0.9, 500, 1, 1),
  color_a = curve(0, 0, 0, 300, 255, 255),
}
FX.text_game_over_appear = {
  stopflags = 1, lifetime = 1800,
  hscale = curve(0, 2.2, 2.2, 500, 1, 1),
  color_a = curve(0, 0, 0, 400, 255, 255),
}
FX.text_new_wallpaper_appear = pop(500, 0.5, 1)
FX.text_new_wallpaper_disappear = fade(400, 255, 0)
-- The frost on the timer: a quick freeze and a slow melt.
FX.timer_ice_appear = fade(350, 0, 255)
FX.timer_ice_disappear = fade(900, 255, 0)

-- Path hints: an arrow on the next path cell's centre that nudges the way to go, and the
-- revealed path's arrows, which breathe in place.
local function nudge(dx, dy)
  return {
    stopflags = 1, restarts = -1, lifetime = 800,
    pos = { 25 - dx * 6, 25 - dy * 6, 25 + dx * 6, 25 + dy * 6 }, motion = { type = 1 },
    velocity = curve(0, 15, 15),
    color_a = curve(0, 0, 0, 200, 230, 230, 600, 230, 230, 800, 0, 0),
  }
end
FX.simple_path_hint_left = nudge(-1, 0)
FX.simple_path_hint_right = nudge(1, 0)
FX.simple_path_hint_up = nudge(0, -1)
FX.simple_path_hint_down = nudge(0, 1)
local function breathe()
  return {
    stopflags = 1, restarts = -1, lifetime = 1000, pos = { 25, 25, 25, 25 },
    hscale = curve(0, 0.85, 0.85, 500, 1, 1, 1000, 0.85, 0.85),
    color_a = curve(0, 150, 150, 500, 255, 255, 1000, 150, 150),
  }
end
FX.complex_path_hint_left = breathe()
FX.complex_path_hint_right = breathe()
FX.complex_path_hint_up = breathe()
FX.complex_path_hint_down = breathe()
-- What a line would hit glows and wobbles on its square while it is previewed; the game
-- runs four of these out of step.
FX.area_hint = {
  stopflags = 1, restarts = -1, lifetime = 900, pos = { 0, 0, 0, 0 },
  angle = curve(0, 0, 0, 225, 6, 6, 675, -6, -6, 900, 0, 0),
  hscale = curve(0, 1, 1, 450, 1.06, 1.06, 900, 1, 1),
  color_a = curve(0, 90, 90, 450, 200, 200, 900, 90, 90),
}

-- Texts that rise from a line's last cell and fade: the points, the combo a little later
-- and higher, a long line's cheer slower and larger; the special figure's cheer swells in
-- the field's middle.
local function rise(ms, height, from_scale, to_scale)
  local fast, slow = height * 1500 / ms, height * 500 / ms
  return {
    stopflags = 1, lifetime = ms,
    motion = { type = 2, data = curve(0, -90, -90) }, -- straight up
    velocity = curve(0, fast, fast, ms, slow, slow),
    hscale = curve(0, from_scale, from_scale, ms / 3, to_scale, to_scale),
    color_a = curve(0, 255, 255, ms * 2 / 3, 255, 255, ms, 0, 0),
  }
end
FX.score_fly = rise(900, 50, 0.8, 1)
FX.combo_fly = rise(1100, 80, 0.6, 1.1)
FX.text_long_line = rise(1500, 70, 0.5, 1.2)
FX.special_figure = {
  stopflags = 1, lifetime = 1800, pos = { 500, 270, 500, 230 }, motion = { type = 1 },
  velocity = curve(0, 30, 30),
  hscale = curve(0, 0.4, 0.4, 400, 1.3, 1.3, 600, 1, 1),
  color_a = curve(0, 0, 0, 250, 255, 255, 1300, 255, 255, 1800, 0, 0),
}

-- Frame counters: the timer's warning tick every 0.6 s, the locks' spreading every 9 s.
FX.cnt_sound_timer_warning = { counter = { 0, 0, 0, 1, 0, -10000, 0, 1, false, 600 } }
-- The locks' counter ends at its second frame, so the game sees it end and restarts it.
FX.lock_respawner = { counter = { 0, 0, 0, 1, 0, 1, 0, 1, false, 9000 } }

-- Line effects of the HUD's moving sprites.
FX.timer_warning_pulse = {
  stopflags = 1, restarts = -1, lifetime = 600,
  color_a = curve(0, 0, 0, 300, 255, 255, 600, 0, 0),
}
FX.cb_reminder_glow = {
  stopflags = 1, restarts = -1, lifetime = 1100,
  color_a = curve(0, 60, 60, 550, 255, 255, 1100, 60, 60),
  hscale = curve(0, 1, 1, 550, 1.06, 1.06, 1100, 1, 1),
}
