-- What a won story level brings, shown by the level summary: level_bonuses[n] belongs to
-- story level n, { text ("" = nothing), sprite of the bonus picture }. The helpers open
-- from the levels in game_constans (cb_*_from_level), so the level before each announces
-- it; the end of a chapter opens the next one on the map.
level_bonuses = {}
for n = 1, 50 do
  level_bonuses[n] = { "", "" }
end
local function helper_before(level, text, sprite)
  if level >= 2 and level <= 51 then level_bonuses[level - 1] = { text, sprite } end
end
helper_before(game_constans.cb_shuffle_from_level, "New helper: Shuffle!", "ls_bonus_shuffle")
helper_before(game_constans.cb_change_from_level, "New helper: Swap!", "ls_bonus_change")
helper_before(game_constans.cb_pathreveal_from_level, "New helper: Path finder!", "ls_bonus_path_reveal")
helper_before(game_constans.cb_pahtopen_from_level, "New helper: Path opener!", "ls_bonus_path_open")
for n = 10, 40, 10 do
  level_bonuses[n] = { "A new chapter awaits!", "ls_bonus_chapter" }
end
level_bonuses[50] = { "The garden is yours!", "ls_bonus_chapter" }
