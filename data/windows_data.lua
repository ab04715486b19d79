-- What the game's dialogs read from the game data: the profiles window's row height and
-- the credits' scrolling lines.

-- The profiles window draws its rows this many pixels apart (the key is spelt so).
win_profiles_data = {
  text_heigth = 32,
}
