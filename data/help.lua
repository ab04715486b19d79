-- The help window's two boards and their demonstration cursors.
--
-- win_help: each board's top-left corner inside the window (WINDOW_MONSTER, 576 x 448), the
-- boards as level tables (4 x 4 cells, every piece given, so the first lines match), and the
-- dog's speed in path squares per ms. Board 2's path runs along row 2 and turns up at the
-- right; the script's lines open it in two steps.
local function pieces(rows)
  local list = {}
  for j, row in ipairs(rows) do
    for i, colour in ipairs(row) do list[#list + 1] = { i - 1, j - 1, 1, colour } end
  end
  return list
end
local function board(rows, path)
  return { size = { 4, 4 }, path = path or {}, predefined_element = pieces(rows),
           predefined_bonus = {}, jar = {} }
end

win_help = {
  field_1_coords = { 56, 112 },
  field_2_coords = { 320, 112 },
  part1 = board({
    { 1, 3, 5, 4 },
    { 2, 2, 2, 4 },
    { 5, 1, 4, 4 },
    { 3, 5, 1, 2 },
  }),
  part2 = board({
    { 2, 4, 5, 2 },
    { 4, 5, 2, 3 },
    { 1, 1, 1, 3 },
    { 5, 2, 4, 3 },
  }, { { 0, 2 }, { 1, 2 }, { 2, 2 }, { 3, 2 }, { 3, 1 } }),
  pers_speed = 0.002,
}

-- The demonstration cursors. vmouse[name] holds a script's steps (code) and
-- its state: the cursor (x, y, pixels from the board's top-left corner), buttons[0] (true
-- while the button is down) and step (the step running, from 1; past the last the script
-- has finished). VM_RESET(name) puts a script back at its first step; VM_UPDATE(name)
-- advances it by DELTATIME ms.
--
-- Steps: { "move", x, y, ms } glides to (x, y) in ms; { "down" } and { "up" } press and
-- release the button; { "wait", ms } stands still.

-- The centre of cell (i, j) of a 50-pixel board.
local function cell(i, j) return 25 + 50 * i, 25 + 50 * j end
local function move_to(i, j, ms)
  local x, y = cell(i, j)
  return { "move", x, y, ms }
end

vmouse = {
  -- Board 1: a line of three over the second row, collected and refilled, then a bend.
  help1 = {
    start = { 170, 190 },
    code = {
      { "wait", 600 },
      move_to(0, 1, 700), { "wait", 200 }, { "down" },
      move_to(1, 1, 350), move_to(2, 1, 350), { "wait", 250 }, { "up" },
      { "wait", 900 },
      move_to(3, 0, 700), { "wait", 200 }, { "down" },
      move_to(3, 1, 350), move_to(3, 2, 350), move_to(2, 2, 350), { "wait", 250 }, { "up" },
      { "wait", 900 },
      { "move", 170, 190, 600 }, { "wait", 600 },
    },
  },
  -- Board 2: lines over the hidden path open it from the left; the dog walks along.
  help2 = {
    start = { 170, 190 },
    code = {
      { "wait", 600 },
      move_to(0, 2, 700), { "wait", 200 }, { "down" },
      move_to(1, 2, 350), move_to(2, 2, 350), { "wait", 250 }, { "up" },
      { "wait", 1400 },
      move_to(3, 3, 700), { "wait", 200 }, { "down" },
      move_to(3, 2, 350), move_to(3, 1, 350), { "wait", 250 }, { "up" },
      { "wait", 2400 },
      { "move", 170, 190, 600 }, { "wait", 600 },
    },
  },
}

function VM_RESET(name)
  local s = vmouse[name]
  s.step = 1
  s.time = 0
  s.x, s.y = s.start[1], s.start[2]
  s.from_x, s.from_y = s.x, s.y
  s.buttons = { [0] = false }
end

function VM_UPDATE(name)
  local s = vmouse[name]
  local left = DELTATIME
  -- A frame may finish several short steps; each takes what time it needs.
  while left >= 0 and s.step <= #s.code do
    local c = s.code[s.step]
    local kind = c[1]
    if kind == "down" or kind == "up" then
      s.buttons[0] = kind == "down"
      s.step = s.step + 1
    else
      local length = kind == "move" and c[4] or c[2]
      local used = math.min(left, length - s.time)
      s.time = s.time + used
      left = left - used
      if kind == "move" then
        local k = length > 0 and s.time / length or 1
        s.x = s.from_x + (c[2] - s.from_x) * k
        s.y = s.from_y + (c[3] - s.from_y) * k
      end
      if s.time < length then break end
      s.step = s.step + 1
      s.time = 0
      s.from_x, s.from_y = s.x, s.y
    end
  end
  -- One step past the last marks the end.
  if s.step > #s.code then s.step = #s.code + 1 end
end
