-- The game's constants (game_constans, spelled so). Each part of the game adds the keys it
-- reads; the level checker reads the ones below.
game_constans = game_constans or {}

game_constans.time_bonus_koef = 100       -- ms of time left per point of the time bonus
game_constans.timer_warning_time = 20000  -- ms left when the timer starts warning
game_constans.endless_last_level = 3      -- endless levels past this play the last template
