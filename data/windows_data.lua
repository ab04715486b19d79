-- What the game's dialogs read from the game data: the profiles window's row height and
-- the credits' scrolling lines.

-- The profiles window draws its rows this many pixels apart (the key is spelt so).
win_profiles_data = {
  text_heigth = 32,
}

-- The credits window (WINDOW_MEDIUM, 448 x 320): each line of texts.CREDITS rises from
-- (string_x, string_y) to (string_x2, string_y2) inside the window on "credits_scroll",
-- fading in and out, stop_time_d ms after the line before it; after the last line they
-- start over.
win_credits_data = {
  stop_time_d = 700,
  string_x = 224, string_y = 236,
  string_x2 = 224, string_y2 = 36,
  authors = texts.CREDITS,
}
