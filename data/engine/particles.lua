-- The particle systems. SOURCE_PS: { particle file, particle sprite, update rate (0 = every
-- frame), blend (1 = additive glow, else alpha blend) }; the files are written by tools/psgen.
-- ORIGINAL_PS: { x, y, lifetime min ms (below 1: endless), lifetime max ms, fade out,
-- placement mode (negative: none; 0 within the range, 1 centred on it), range x, range y,
-- chance of a re-placement (1 in n on each 100 ms tick), start delay ms, then triples of
-- source, dx, dy }. A lifetime-limited system that fades out stops emitting at its end and
-- is gone once its last particle dies; systems a caller stops (hover glints) are endless.
ps = ps or {}

ps.COMMON = {
  num_sprites = 4, -- particle_0 glow, particle_1 star, particle_2 smoke, particle_3 twinkle
}

ps.SOURCE_PS = {
  sparkle = { "particles\\sparkle.psi", "particle_3", 0, 1 },
  stars = { "particles\\stars.psi", "particle_1", 0, 1 },
  smoke = { "particles\\smoke.psi", "particle_2", 30, 2 },
  burst = { "particles\\burst.psi", "particle_0", 0, 1 },
  trail = { "particles\\trail.psi", "particle_0", 0, 1 },
  swirl = { "particles\\swirl.psi", "particle_3", 0, 1 },
  frost = { "particles\\frost.psi", "particle_1", 0, 1 },
}

ps.ORIGINAL_PS = {
  -- glints around a point, until stopped
  sparkle = { 0, 0, 0, 0, false, -1, 0, 0, 0, 0, "sparkle", 0, 0 },
  -- a flash of embers with stars thrown up
  stars_burst = { 0, 0, 600, 900, true, -1, 0, 0, 0, 0, "burst", 0, 0, "stars", 0, 0 },
  -- a puff of smoke
  smoke_puff = { 0, 0, 700, 700, true, -1, 0, 0, 0, 0, "smoke", 0, 0 },
  -- a single flash of embers
  burst = { 0, 0, 150, 150, true, -1, 0, 0, 0, 0, "burst", 0, 0 },
  -- a tail behind a moving point, until stopped
  trail = { 0, 0, 0, 0, false, -1, 0, 0, 0, 0, "trail", 0, 0 },
  -- glints over a button under the cursor: two emitters that hop about the button's middle
  button_hover = { 0, 0, 0, 0, false, 1, 120, 24, 3, 0, "swirl", -40, 0, "sparkle", 40, 0 },
  -- a flash at a pressed button
  button_press = { 0, 0, 150, 150, true, -1, 0, 0, 0, 0, "burst", 0, 0 },
  -- glints that mark the cell a bomb would blast, moved along with the cursor, until the game ends
  bomb_highlight = { 0, 0, 0, 0, false, -1, 0, 0, 0, 0, "sparkle", 0, 0 },
  -- icy stars over the timer when a time freeze arrives
  freeze_add = { 0, 0, 700, 900, true, -1, 0, 0, 0, 0, "frost", 0, 0, "sparkle", 0, 0 },
  -- the level summary: a flash of embers and stars as each result row appears
  levelsummary_app_1 = { 0, 0, 600, 800, true, -1, 0, 0, 0, 0, "burst", 0, 0, "stars", 0, 0 },
  levelsummary_app_2 = { 0, 0, 600, 800, true, -1, 0, 0, 0, 0, "burst", 0, 0, "stars", 0, 0 },
  levelsummary_app_3 = { 0, 0, 600, 800, true, -1, 0, 0, 0, 0, "burst", 0, 0, "stars", 0, 0 },
  levelsummary_app_4 = { 0, 0, 600, 800, true, -1, 0, 0, 0, 0, "burst", 0, 0, "stars", 0, 0 },
  -- a new record: glints at both ends of its value and beside its holder's name, hopping a
  -- little, until the window closes; they leave the words readable
  levelsummary_best1 = { 0, 0, 0, 0, false, 1, 16, 12, 3, 0, "sparkle", -72, 0, "sparkle", 72, 0 },
  levelsummary_best2 = { 0, 0, 0, 0, false, 1, 12, 6, 4, 0, "sparkle", -48, 0 },
  -- a life won: stars over the heart; a life lost: a puff
  life_add = { 0, 0, 600, 900, true, -1, 0, 0, 0, 0, "burst", 0, 0, "stars", 0, 0 },
  life_dec = { 0, 0, 700, 700, true, -1, 0, 0, 0, 0, "smoke", 0, 0 },
  -- a cell of the level's special figure bursts into stars
  special_figure = { 0, 0, 700, 1000, true, -1, 0, 0, 0, 0, "stars", 0, 0, "sparkle", 0, 0 },
  -- a piece blown up: embers and stars
  superemerald_expl = { 0, 0, 600, 800, true, -1, 0, 0, 0, 0, "burst", 0, 0, "stars", 0, 0 },
  -- an expired square bonus goes: a coin in stars, a freeze in frost, a bomb in smoke, the
  -- path revealer in glints, the box destroyer in dust and embers
  coin_dis = { 0, 0, 500, 600, true, -1, 0, 0, 0, 0, "stars", 0, 0 },
  freeze_dis = { 0, 0, 500, 600, true, -1, 0, 0, 0, 0, "frost", 0, 0 },
  bomb_dis = { 0, 0, 600, 700, true, -1, 0, 0, 0, 0, "smoke", 0, 0 },
  path_open_dis = { 0, 0, 500, 600, true, -1, 0, 0, 0, 0, "sparkle", 0, 0 },
  box_crucher_dis = { 0, 0, 600, 700, true, -1, 0, 0, 0, 0, "smoke", 0, 0, "burst", 0, 0 },
  -- a line's pieces go: a flash per collected element, stars for the emeralds; the trains
  -- follow the collected pieces' flights and end with them
  element_0 = { 0, 0, 300, 400, true, -1, 0, 0, 0, 0, "burst", 0, 0 },
  element_1 = { 0, 0, 300, 400, true, -1, 0, 0, 0, 0, "burst", 0, 0 },
  element_2 = { 0, 0, 300, 400, true, -1, 0, 0, 0, 0, "burst", 0, 0 },
  element_3 = { 0, 0, 300, 400, true, -1, 0, 0, 0, 0, "burst", 0, 0 },
  element_4 = { 0, 0, 300, 400, true, -1, 0, 0, 0, 0, "burst", 0, 0 },
  element_emerald = { 0, 0, 500, 700, true, -1, 0, 0, 0, 0, "burst", 0, 0, "stars", 0, 0 },
  element_superemerald = { 0, 0, 700, 900, true, -1, 0, 0, 0, 0, "burst", 0, 0, "stars", 0, 0,
                           "sparkle", 0, 0 },
  -- two elements swapped by the change helper have landed
  bonus1 = { 0, 0, 500, 700, true, -1, 0, 0, 0, 0, "sparkle", 0, 0 },
  -- a jar appears on the path; a full jar bursts and goes
  jar_add = { 0, 0, 600, 800, true, -1, 0, 0, 0, 0, "sparkle", 0, 0 },
  jar_delete = { 0, 0, 600, 900, true, -1, 0, 0, 0, 0, "burst", 0, 0, "stars", 0, 0 },
  element_train_0 = { 0, 0, 0, 0, false, -1, 0, 0, 0, 0, "trail", 0, 0 },
  element_train_1 = { 0, 0, 0, 0, false, -1, 0, 0, 0, 0, "trail", 0, 0 },
  element_train_2 = { 0, 0, 0, 0, false, -1, 0, 0, 0, 0, "trail", 0, 0 },
  element_train_3 = { 0, 0, 0, 0, false, -1, 0, 0, 0, 0, "trail", 0, 0 },
  element_train_4 = { 0, 0, 0, 0, false, -1, 0, 0, 0, 0, "trail", 0, 0 },
  element_del_train = { 0, 0, 0, 0, false, -1, 0, 0, 0, 0, "trail", 0, 0, "sparkle", 0, 0 },
  -- a path square opens in glints; a bomb goes off in embers and smoke; a time freeze
  -- trails frost on its way to the timer
  path_opened = { 0, 0, 500, 600, true, -1, 0, 0, 0, 0, "sparkle", 0, 0 },
  bomb_expl = { 0, 0, 700, 900, true, -1, 0, 0, 0, 0, "burst", 0, 0, "smoke", 0, 0,
                "stars", 0, 0 },
  freeze_train = { 0, 0, 0, 0, false, -1, 0, 0, 0, 0, "frost", 0, 0 },
  -- square bonuses brought by a respawner: a coin in stars, a freeze in frost, a bomb in
  -- embers, the path revealer in glints, the box destroyer in dust; a lock in frost
  coin_app = { 0, 0, 500, 600, true, -1, 0, 0, 0, 0, "stars", 0, 0 },
  freeze_app = { 0, 0, 500, 600, true, -1, 0, 0, 0, 0, "frost", 0, 0 },
  bomb_app = { 0, 0, 500, 600, true, -1, 0, 0, 0, 0, "burst", 0, 0 },
  path_open_app = { 0, 0, 500, 600, true, -1, 0, 0, 0, 0, "sparkle", 0, 0 },
  box_crucher_app = { 0, 0, 500, 600, true, -1, 0, 0, 0, 0, "smoke", 0, 0 },
  lock_add = { 0, 0, 600, 700, true, -1, 0, 0, 0, 0, "frost", 0, 0, "sparkle", 0, 0 },
  -- spawned pieces: dust for boxes and stones, glints for the bonus elements
  box_appear = { 0, 0, 500, 600, true, -1, 0, 0, 0, 0, "smoke", 0, 0 },
  stone_appear = { 0, 0, 500, 600, true, -1, 0, 0, 0, 0, "smoke", 0, 0 },
  destroyer_appear = { 0, 0, 500, 600, true, -1, 0, 0, 0, 0, "stars", 0, 0 },
  bomb_appear = { 0, 0, 500, 600, true, -1, 0, 0, 0, 0, "stars", 0, 0 },
  box_destroyer_appear = { 0, 0, 500, 600, true, -1, 0, 0, 0, 0, "stars", 0, 0 },
  stone_destroyer_appear = { 0, 0, 500, 600, true, -1, 0, 0, 0, 0, "stars", 0, 0 },
  bonus_score_appear = { 0, 0, 500, 600, true, -1, 0, 0, 0, 0, "stars", 0, 0 },
  time_appear = { 0, 0, 500, 600, true, -1, 0, 0, 0, 0, "frost", 0, 0 },
  pathopener_appear = { 0, 0, 500, 600, true, -1, 0, 0, 0, 0, "sparkle", 0, 0 },
  pathrevealer_appear = { 0, 0, 500, 600, true, -1, 0, 0, 0, 0, "sparkle", 0, 0 },
  cbfiller_appear = { 0, 0, 500, 600, true, -1, 0, 0, 0, 0, "swirl", 0, 0 },
  -- a trophy put in the cabinet: stars thrown up over the top shelf and one flash in the
  -- middle, placed by the emitters' own offsets (the screen adds it at 0, 0)
  trophy_awarded = { 0, 0, 900, 1100, true, -1, 0, 0, 0, 0, "stars", 230, 120, "stars", 400, 100,
                     "stars", 570, 120, "burst", 400, 100 },
}
