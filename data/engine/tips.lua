-- The tips' widgets, in WINDOW_SMALL (320 x 192): a picture of what the tip explains on
-- the left, up to four lines of small print beside it (texts.TIPS) and the close button
-- in the middle at the bottom. The game data's WinTips lists them by the same names:
-- "tip_<KEY>" for the picture, "tip_<KEY>_<n>" for line n = 1 to 4.

local TIPS = texts.TIPS
local T, I = gui.TEXTS, gui.IMAGES

-- Pictures by tip key: a centred 50 x 50 piece, or a helper button (76 x 56, drawn from
-- its top-left corner).
local PIECE, HELPER = 1, 2
local pictures = {
  HELLO = { "element_base_1", PIECE }, GOAL = { "element_door", PIECE },
  CLICK = { "element_base_3", PIECE }, PATH = { "spr_path_horizontal", PIECE },
  WALK = { "spr_path_up_right", PIECE }, HIDDEN_EXIT = { "element_door", PIECE },
  TIMER = { "bonus_freeze", PIECE }, SPECIAL_FIGURE = { "bonus_score", PIECE },
  HELPER_1 = { "helper_shuffle_available", HELPER }, HELPER_2 = { "helper_change_available", HELPER },
  HELPER_3 = { "helper_path_open_available", HELPER },
  HELPER_4 = { "helper_path_reveal_available", HELPER },
  BONUS_COIN = { "bonus_score", PIECE }, BONUS_DESTOYER = { "bonus_DestroyerRight", PIECE },
  BONUS_BOMB = { "bonus_bomb", PIECE }, BONUS_BOX_DESTOYER = { "bonus_boxdestroyer", PIECE },
  BONUS_STONE_DESTOYER = { "bonus_stonedestroyer", PIECE }, BONUS_TIME = { "bonus_freeze", PIECE },
  BONUS_PATH_OPENER = { "bonus_pathopener", PIECE },
  BONUS_PATH_REVEALER = { "bonus_pathrevealer", PIECE },
  BONUS_CB_FILLER = { "bonus_cbfiller", PIECE }, BOX_1 = { "element_box_1_0", PIECE },
  BOX_2 = { "element_box_2_0", PIECE }, BOX_3 = { "element_box_3_0", PIECE },
  BOX_COLOR = { "element_box_1_1", PIECE }, JAR = { "element_jar", PIECE },
  LOCK = { "bonus_lock", PIECE }, STONE = { "element_stone_1", PIECE },
  HELPER_REMINDER = { "helper_shuffle_available", HELPER }, PROGRESS = { "element_emerald", PIECE },
  NOTIME = { "bonus_freeze", PIECE }, MOSAIC = { "element_base_4", PIECE },
  LONG_LINE = { "element_superemerald", PIECE },
}

local LINE_X, LINE_Y, LINE_STEP = 96, 30, 20
for key, lines in pairs(TIPS) do
  if type(lines) == "table" then
    local picture = pictures[key] or { "element_base_1", PIECE }
    local x, y = 52, 66
    if picture[2] == HELPER then x, y = 12, 38 end
    I["tip_" .. key] = { x = x, y = y, rot = 0, hscale = 1, vscale = 1, visibility = true,
      color = { 255, 255, 255, 255 }, sprite = picture[1] }
    -- Fewer lines sit lower, so the text stays in the middle beside the picture.
    local top = LINE_Y + (4 - #lines) * LINE_STEP / 2
    for n = 1, 4 do
      T["tip_" .. key .. "_" .. n] = { LINE_X, top + (n - 1) * LINE_STEP, lines[n] or "", "font_small", 1, 1 }
    end
  end
end

gui_ld.BUTTONS.win_tips_button_ok = { "button_dialog", 100, 132, 1, TIPS.win_tips_button_ok,
  "font_menu", "font_menu_hover", "font_menu_pressed", true }
