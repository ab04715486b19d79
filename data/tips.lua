-- The tips: for each tip key its window (the close button and the widgets of
-- engine/tips.lua), whether an arrow points at coords (screen pixels, used when the game
-- gives no point of its own), how long the game waits before showing it (ms), and whether
-- it shows once and even with tips switched off. Every tip shown in play shows once.

-- Points of the game screen the tips explain.
local FIELD = { 500, 270 }
local TIMER = { 500, 552 }
local MINIMAP = { 210, 280 }
local HELPERS = { { 72, 448 }, { 156, 448 }, { 72, 510 }, { 156, 510 } }

local function tip(key, coords, arrow, delay, always)
  local name = "tip_" .. key
  return {
    win_name = "WINDOW_SMALL",
    button = "win_tips_button_ok",
    gui = {
      { type = 2, name = name, id = 0 },
      { type = 1, name = name .. "_1", id = 1 },
      { type = 1, name = name .. "_2", id = 2 },
      { type = 1, name = name .. "_3", id = 3 },
      { type = 1, name = name .. "_4", id = 4 },
    },
    has_arrow = arrow,
    coords = coords,
    delay = delay,
    is_always_show = always or false,
    is_show_one_time = true,
  }
end

WinTips = {
  arrow_size = 40, -- the gap between the pointed spot and the window: the arrow fills it
  HELLO = tip("HELLO", { 400, 300 }, false, 600),
  GOAL = tip("GOAL", FIELD, false, 300),
  CLICK = tip("CLICK", FIELD, true, 400),
  PATH = tip("PATH", FIELD, true, 300),
  WALK = tip("WALK", FIELD, true, 800),
  HIDDEN_EXIT = tip("HIDDEN_EXIT", FIELD, false, 500),
  TIMER = tip("TIMER", TIMER, true, 500),
  SPECIAL_FIGURE = tip("SPECIAL_FIGURE", FIELD, true, 300),
  HELPER_1 = tip("HELPER_1", HELPERS[1], true, 300),
  HELPER_2 = tip("HELPER_2", HELPERS[2], true, 300),
  HELPER_3 = tip("HELPER_3", HELPERS[3], true, 300),
  HELPER_4 = tip("HELPER_4", HELPERS[4], true, 300),
  BONUS_COIN = tip("BONUS_COIN", FIELD, true, 300),
  BONUS_DESTOYER = tip("BONUS_DESTOYER", FIELD, true, 300),
  BONUS_BOMB = tip("BONUS_BOMB", FIELD, true, 300),
  BONUS_BOX_DESTOYER = tip("BONUS_BOX_DESTOYER", FIELD, true, 300),
  BONUS_STONE_DESTOYER = tip("BONUS_STONE_DESTOYER", FIELD, true, 300),
  BONUS_TIME = tip("BONUS_TIME", FIELD, true, 300),
  BONUS_PATH_OPENER = tip("BONUS_PATH_OPENER", FIELD, true, 300),
  BONUS_PATH_REVEALER = tip("BONUS_PATH_REVEALER", FIELD, true, 300),
  BONUS_CB_FILLER = tip("BONUS_CB_FILLER", FIELD, true, 300),
  BOX_1 = tip("BOX_1", FIELD, true, 300),
  BOX_2 = tip("BOX_2", FIELD, true, 300),
  BOX_3 = tip("BOX_3", FIELD, true, 300),
  BOX_COLOR = tip("BOX_COLOR", FIELD, true, 300),
  JAR = tip("JAR", FIELD, true, 300),
  LOCK = tip("LOCK", FIELD, true, 300),
  STONE = tip("STONE", FIELD, true, 300),
  HELPER_REMINDER = tip("HELPER_REMINDER", HELPERS[1], true, 1000),
  PROGRESS = tip("PROGRESS", MINIMAP, true, 500),
  NOTIME = tip("NOTIME", { 400, 545 }, true, 500), -- the map's "No timer" button
  -- The mosaic explains itself even to a player who switched tips off.
  MOSAIC = tip("MOSAIC", { 400, 300 }, false, 300, true),
  LONG_LINE = tip("LONG_LINE", FIELD, true, 300),
}
