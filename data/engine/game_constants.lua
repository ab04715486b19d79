-- Constants the field's pieces read through the engine's store (a backslash is part of
-- the table's name). score_bonus_score is the same as game_constans.score_bonus_score.
_G["gamedata\\game_constans"] = {
  DATA = {
    bonus_livetime = 12000, -- ms a square bonus stays on its element
    score_bonus_score = 100,
    score_box_lock = 40, -- a lock broken
    score_emerald = 150, -- an emerald collected
  },
}
