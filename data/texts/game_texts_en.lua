-- The game's own texts in English, read from the game data.
texts = texts or {}

-- Shown over the last cell of a long line, one picked at random.
texts.LONG_LINE = {
  "Great!",
  "Wonderful!",
  "Super line!",
  "Fantastic!",
  "Amazing!",
  "Brilliant!",
  "Splendid!",
}
