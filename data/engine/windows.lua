-- Dialog frames. windows_res holds the looks: per part { sprite, rectangle count, circle
-- count, rectangles x, y, w, h..., circles x, y, r... }, shapes relative to the part. The
-- rounded corners are hit by two bars and a circle. windows_sd holds the templates: each
-- start_xy is where the frame's centre goes; element lists are { part, x, y, shown, ... }
-- with offsets from the window's top-left corner. Dialogs are dragged by their frame
-- whatever is_movable says.
windows_res = {
  WOOD_FRAME = {
    tile = { { "win_frame_fill_big", 1, 0,  0, 0, 128, 128 } },
    up = { { "win_frame_up_long", 1, 0,  0, 0, 128, 32 } },
    down = { { "win_frame_down_long", 1, 0,  0, 0, 128, 32 } },
    left = { { "win_frame_left_long", 1, 0,  0, 0, 32, 128 } },
    right = { { "win_frame_right_long", 1, 0,  0, 0, 32, 128 } },
    leftup = { { "win_frame_lu", 2, 1,  16, 0, 16, 32,  0, 16, 32, 16,  16, 16, 16 } },
    rightup = { { "win_frame_ru", 2, 1,  0, 0, 16, 32,  0, 16, 32, 16,  16, 16, 16 } },
    leftdown = { { "win_frame_ld", 2, 1,  16, 0, 16, 32,  0, 0, 32, 16,  16, 16, 16 } },
    rightdown = { { "win_frame_rd", 2, 1,  0, 0, 16, 32,  0, 0, 32, 16,  16, 16, 16 } },
  },
}

local BORDER, SPAN = 32, 128

-- The elements of a wooden frame of cols x rows spans: fill first, then edges, then the
-- corners on top.
local function wood_frame(cols, rows)
  local list = {}
  local function put(part, x, y)
    for _, v in ipairs({ part, x, y, true }) do list[#list + 1] = v end
  end
  local right, bottom = BORDER + cols * SPAN, BORDER + rows * SPAN
  for c = 0, cols - 1 do
    for r = 0, rows - 1 do put("win_frame_fill_big", BORDER + c * SPAN, BORDER + r * SPAN) end
  end
  for c = 0, cols - 1 do
    put("win_frame_up_long", BORDER + c * SPAN, 0)
    put("win_frame_down_long", BORDER + c * SPAN, bottom)
  end
  for r = 0, rows - 1 do
    put("win_frame_left_long", 0, BORDER + r * SPAN)
    put("win_frame_right_long", right, BORDER + r * SPAN)
  end
  put("win_frame_lu", 0, 0)
  put("win_frame_ru", right, 0)
  put("win_frame_ld", 0, bottom)
  put("win_frame_rd", right, bottom)
  return list
end

local function wood_template(cols, rows)
  return {
    res_name = "WOOD_FRAME",
    start_xy = { 400, 300 },
    is_movable = true,
    is_movable_check_borders = true,
    element0 = wood_frame(cols, rows),
  }
end

windows_sd = {
  WINDOW_SMALL = wood_template(2, 1),   -- 320 x 192
  WINDOW_MEDIUM = wood_template(3, 2),  -- 448 x 320
  WINDOW_MONSTER = wood_template(4, 3), -- 576 x 448
}
