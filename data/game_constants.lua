-- The game's constants, read whole when a game is built (a missing key or a value of the
-- wrong form stops that build with a log line naming the key). Times are ms, scores
-- points, lengths cells; entry n of a list by line length is for a line of n + 2 cells,
-- the last entry for every longer line.
game_constans = {
  TIME_PATH = 10000, -- read, never used in play
  -- time gained by a line of 3, 4, 5 ... cells
  TIME_BONUS = { 1500, 2500, 3500, 5000, 6500, 8000, 10000 },
  -- base points of a line of 3, 4, 5 ... cells, before the combo
  score_line_size = { 30, 50, 80, 120, 170, 230, 300, 380, 470, 570, 680 },
  MINIMAL_LINE_LENGTH_EMERALD_AWARD = 7,
  MINIMAL_LINE_LENGTH_SUPEREMERALD_AWARD = 10,
  FREEZE_DURATION = 10000,
  timer_warning_time = 20000,
  time_to_show_help = 9000,

  -- where the HUD's panels sit, from their drawn places: the endless game has no lives,
  -- so its score panel takes the middle of the two rows
  delta_lifes_story = { 0, 0 },
  delta_lifes_endless = { 0, 0 },
  delta_score_story = { 0, 0 },
  delta_score_endless = { 0, 26 },
  delta_timer_story = { 0, 0 },
  delta_timer_endless = { 0, 0 },

  -- scoring
  super_long_line = 9, -- a line this long sends one of the LONG_LINE texts
  score_bonus = 10, -- a bonus element in a line
  score_lock = 20, -- a locked cell in a line
  score_path = 15, -- a path square a line opens
  score_box = 25, -- a box a line hits
  score_bonus_score = 100, -- a score bonus that flies to the panel
  squares_affected_by_random_destroyer = 8,
  score_jar = 200, -- a filled jar
  jar_effect_delay = 120, -- between two elements flying into a jar

  -- the path
  PATH_OPENER_DELAY = 250, -- between two squares a path opener opens
  PATH_OPENER_POWER = 3, -- squares a path opener opens
  show_compplex_path_time = 6000, -- how long the path revealer shows the path
  dog_idle_hotspot = { 25, 38 },
  dog_idle_flipped_hotspot = { 25, 38 },
  dog_walk_hotspot = { 25, 40 },
  dog_walk_flipped_hotspot = { 25, 40 },
  cat_idle_hotspot = { 25, 38 },

  -- helper buttons and the combo bar
  bonus_effect_time = 700, -- the field refills this long after a destroyer's waves
  cb_shuffle_from_level = 3,
  cb_change_from_level = 6,
  cb_pathreveal_from_level = 9,
  cb_pahtopen_from_level = 12,

  -- no moves left, and the pause before a trophy
  no_moves_phase0_time = 1200,
  no_moves_phase1_time = 800,
  no_moves_phase2_time = 1000,
  pause_before_trophy = 1000,

  -- trophies won in play
  trophy_chain_length = 12, -- one line this long
  trophy_combo1 = 4,
  trophy_combo2 = 7,
  trophy_elements1 = 1000, -- elements collected over all games
  trophy_elements2 = 5000,
  trophy_special_figure1 = 5, -- special figures made over all games
  trophy_special_figure2 = 20,

  score_add_speed = 600.0, -- points a second the shown score runs up

  -- the story
  last_level = 50,
  time_bonus_koef = 100, -- ms of time left for one point of time bonus
  time_bonus_score_sound = 100, -- one tick of the count every so many points
  trophy_level_warning1 = 5, -- levels in a row without the timer's warning
  trophy_level_warning2 = 15,
  trophy_level_helper1 = 5, -- levels in a row without a helper
  trophy_level_helper2 = 15,

  -- the endless game
  endless_last_level = 3, -- later levels replay the last template
  trophy_level_endless1 = 5,
  trophy_level_endless2 = 15,
  trophy_level_endless3 = 30,

  win_level_summary_delay = 600,
}

-- The four helper buttons on the board, each over one of its sockets.
game_constans.helper_button_shuffle = {
  draw_coords = { 34, 420 },
  active_area = { 34, 420, 110, 476 },
  spr_unavaible = "helper_shuffle_unavailable",
  spr_avaible = "helper_shuffle_available",
  spr_ready = "helper_shuffle_ready",
  spr_active = "helper_shuffle_active",
}
game_constans.helper_button_change = {
  draw_coords = { 118, 420 },
  active_area = { 118, 420, 194, 476 },
  spr_unavaible = "helper_change_unavailable",
  spr_avaible = "helper_change_available",
  spr_ready = "helper_change_ready",
  spr_active = "helper_change_active",
}
game_constans.helper_button_path_open = {
  draw_coords = { 34, 482 },
  active_area = { 34, 482, 110, 538 },
  spr_unavaible = "helper_path_open_unavailable",
  spr_avaible = "helper_path_open_available",
  spr_ready = "helper_path_open_ready",
  spr_active = "helper_path_open_active",
}
game_constans.helper_button_path_reveal = {
  draw_coords = { 118, 482 },
  active_area = { 118, 482, 194, 538 },
  spr_unavaible = "helper_path_reveal_unavailable",
  spr_avaible = "helper_path_reveal_available",
  spr_ready = "helper_path_reveal_ready",
  spr_active = "helper_path_reveal_active",
}

-- Long lines blast an area round their last cell. A mask row is a field row, its centre
-- (row 6, column 6) the line's last cell; 1 marks a cell that is hit.
game_constans.long_line_bonus = {
  -- 6 and longer: a plus round the line's last cell
  { line_length = 6, ps_name = "stars_burst", sound_reach = "line_reach_1", sound_collect = "elements_del_1",
    mask = {
      {0,0,0,0,0,0,0,0,0,0,0},
      {0,0,0,0,0,0,0,0,0,0,0},
      {0,0,0,0,0,0,0,0,0,0,0},
      {0,0,0,0,0,0,0,0,0,0,0},
      {0,0,0,0,0,1,0,0,0,0,0},
      {0,0,0,0,1,1,1,0,0,0,0},
      {0,0,0,0,0,1,0,0,0,0,0},
      {0,0,0,0,0,0,0,0,0,0,0},
      {0,0,0,0,0,0,0,0,0,0,0},
      {0,0,0,0,0,0,0,0,0,0,0},
      {0,0,0,0,0,0,0,0,0,0,0} } },
  -- 8 and longer: the 3 x 3 block
  { line_length = 8, ps_name = "stars_burst", sound_reach = "line_reach_2", sound_collect = "bomb_expl",
    mask = {
      {0,0,0,0,0,0,0,0,0,0,0},
      {0,0,0,0,0,0,0,0,0,0,0},
      {0,0,0,0,0,0,0,0,0,0,0},
      {0,0,0,0,0,0,0,0,0,0,0},
      {0,0,0,0,1,1,1,0,0,0,0},
      {0,0,0,0,1,1,1,0,0,0,0},
      {0,0,0,0,1,1,1,0,0,0,0},
      {0,0,0,0,0,0,0,0,0,0,0},
      {0,0,0,0,0,0,0,0,0,0,0},
      {0,0,0,0,0,0,0,0,0,0,0},
      {0,0,0,0,0,0,0,0,0,0,0} } },
  -- 10 and longer: a diamond two cells wide
  { line_length = 10, ps_name = "burst", sound_reach = "line_reach_3", sound_collect = "bomb_expl",
    mask = {
      {0,0,0,0,0,0,0,0,0,0,0},
      {0,0,0,0,0,0,0,0,0,0,0},
      {0,0,0,0,0,0,0,0,0,0,0},
      {0,0,0,0,0,1,0,0,0,0,0},
      {0,0,0,0,1,1,1,0,0,0,0},
      {0,0,0,1,1,1,1,1,0,0,0},
      {0,0,0,0,1,1,1,0,0,0,0},
      {0,0,0,0,0,1,0,0,0,0,0},
      {0,0,0,0,0,0,0,0,0,0,0},
      {0,0,0,0,0,0,0,0,0,0,0},
      {0,0,0,0,0,0,0,0,0,0,0} } },
  -- 13 and longer: a 5 x 5 block and its row and column to the field's edge
  { line_length = 13, ps_name = "burst", sound_reach = "line_reach_4", sound_collect = "superemerald_expl",
    mask = {
      {0,0,0,0,0,1,0,0,0,0,0},
      {0,0,0,0,0,1,0,0,0,0,0},
      {0,0,0,0,0,1,0,0,0,0,0},
      {0,0,0,1,1,1,1,1,0,0,0},
      {0,0,0,1,1,1,1,1,0,0,0},
      {1,1,1,1,1,1,1,1,1,1,1},
      {0,0,0,1,1,1,1,1,0,0,0},
      {0,0,0,1,1,1,1,1,0,0,0},
      {0,0,0,0,0,1,0,0,0,0,0},
      {0,0,0,0,0,1,0,0,0,0,0},
      {0,0,0,0,0,1,0,0,0,0,0} } },
}

-- The level summary's delay is also read as a global of its own.
win_level_summary_delay = game_constans.win_level_summary_delay
