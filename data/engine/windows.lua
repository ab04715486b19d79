-- Dialog frames. windows_res holds the looks: per part { sprite, rectangle count, circle
-- count, rectangles x, y, w, h..., circles x, y, r... }, shapes relative to the part. The
-- rounded corners are hit by two bars and a circle. windows_sd holds the templates: each
-- start_xy is where the frame's centre goes; element lists are { part, x, y, shown, ... }
-- with offsets from the window's top-left corner. Dialogs are dragged by their frame
-- whatever is_movable says.
windows_res = {
  WOOD_FRAME = {
    tile = { { "win_frame_fill_big", 1, 0,  0, 0, 128, 128 }, { "win_frame_fill", 1, 0,  0, 0, 32, 32 } },
    up = { { "win_frame_up_long", 1, 0,  0, 0, 128, 32 }, { "win_frame_up", 1, 0,  0, 0, 32, 32 } },
    down = { { "win_frame_down_long", 1, 0,  0, 0, 128, 32 }, { "win_frame_down", 1, 0,  0, 0, 32, 32 } },
    left = { { "win_frame_left_long", 1, 0,  0, 0, 32, 128 }, { "win_frame_left", 1, 0,  0, 0, 32, 32 } },
    right = { { "win_frame_right_long", 1, 0,  0, 0, 32, 128 }, { "win_frame_right", 1, 0,  0, 0, 32, 32 } },
    leftup = { { "win_frame_lu", 2, 1,  16, 0, 16, 32,  0, 16, 32, 16,  16, 16, 16 } },
    rightup = { { "win_frame_ru", 2, 1,  0, 0, 16, 32,  0, 16, 32, 16,  16, 16, 16 } },
    leftdown = { { "win_frame_ld", 2, 1,  16, 0, 16, 32,  0, 0, 32, 16,  16, 16, 16 } },
    rightdown = { { "win_frame_rd", 2, 1,  0, 0, 16, 32,  0, 0, 32, 16,  16, 16, 16 } },
    -- The title ribbon has no hit shape: it neither moves the layout nor drags the window.
    ribbon = { { "win_frame_ribbon", 0, 0 } },
  },
}

local BORDER, SPAN, STEP = 32, 128, 32
local RIBBON_W, RIBBON_Y = 448, -18

-- The elements of a wooden frame w x h pixels (multiples of 32, at least 64): fill first,
-- then edges, then the corners on top. Runs of 128 pixels take the long parts, the rest the
-- 32-pixel ones.
local function wood_frame(w, h, extra)
  local list = {}
  local function put(part, x, y)
    for _, v in ipairs({ part, x, y, true }) do list[#list + 1] = v end
  end
  -- Offsets along an inner length: long spans first, then short steps.
  local function runs(length)
    local long, short = {}, {}
    local n = math.floor(length / SPAN)
    for i = 0, n - 1 do long[#long + 1] = BORDER + i * SPAN end
    for p = BORDER + n * SPAN, BORDER + length - STEP, STEP do short[#short + 1] = p end
    return long, short
  end
  local right, bottom = w - BORDER, h - BORDER
  local longX, shortX = runs(w - 2 * BORDER)
  local longY, shortY = runs(h - 2 * BORDER)
  local allX, allY = {}, {}
  for _, x in ipairs(longX) do for s = 0, SPAN - STEP, STEP do allX[#allX + 1] = x + s end end
  for _, x in ipairs(shortX) do allX[#allX + 1] = x end
  for _, y in ipairs(longY) do for s = 0, SPAN - STEP, STEP do allY[#allY + 1] = y + s end end
  for _, y in ipairs(shortY) do allY[#allY + 1] = y end
  for _, x in ipairs(longX) do
    for _, y in ipairs(longY) do put("win_frame_fill_big", x, y) end
  end
  -- The small fill covers what the big tiles leave: the short columns, then the short rows.
  for _, x in ipairs(shortX) do
    for _, y in ipairs(allY) do put("win_frame_fill", x, y) end
  end
  for _, x in ipairs(longX) do
    for s = 0, SPAN - STEP, STEP do
      for _, y in ipairs(shortY) do put("win_frame_fill", x + s, y) end
    end
  end
  for _, x in ipairs(longX) do
    put("win_frame_up_long", x, 0)
    put("win_frame_down_long", x, bottom)
  end
  for _, x in ipairs(shortX) do
    put("win_frame_up", x, 0)
    put("win_frame_down", x, bottom)
  end
  for _, y in ipairs(longY) do
    put("win_frame_left_long", 0, y)
    put("win_frame_right_long", right, y)
  end
  for _, y in ipairs(shortY) do
    put("win_frame_left", 0, y)
    put("win_frame_right", right, y)
  end
  put("win_frame_lu", 0, 0)
  put("win_frame_ru", right, 0)
  put("win_frame_ld", 0, bottom)
  put("win_frame_rd", right, bottom)
  for _, e in ipairs(extra or {}) do put(e[1], e[2], e[3]) end
  return list
end

local function wood_template(w, h, extra)
  return {
    res_name = "WOOD_FRAME",
    start_xy = { 400, 300 },
    is_movable = true,
    is_movable_check_borders = true,
    element0 = wood_frame(w, h, extra),
  }
end

-- Sizes for what the dialogs hold (texts centred on the window's middle, buttons of the
-- dialog look 120 x 44, two side by side):
-- - TINY: the questions (exit, abort, mosaic, wallpaper, delete player) and the name input:
--   up to six lines of font_ui or the 260-pixel name field above two buttons.
-- - SMALL: a notice of two lines and one button; MEDIUM: the in-game menu, options and
--   credits; MONSTER: help and profiles.
-- - LS: the level summary's caption on its ribbon, four result rows with their records,
--   the bonus and the OK button.
windows_sd = {
  WINDOW_TINY = wood_template(320, 256),
  WINDOW_SMALL = wood_template(320, 192),
  WINDOW_MEDIUM = wood_template(448, 320),
  WINDOW_MONSTER = wood_template(576, 448),
  WINDOW_LS = wood_template(512, 480, { { "win_frame_ribbon", (512 - RIBBON_W) / 2, RIBBON_Y } }),
}
