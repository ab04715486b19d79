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

-- The credits, one line each, scrolled one after another in the credits window.
texts.CREDITS = {
  "Tamberlin",
  "by the Tamberlin authors",
  "",
  "Published by QuarrowGames",
  "",
  "Game design, code and art",
  "the Tamberlin authors",
  "",
  "Music and sounds",
  "made with our own tools",
  "",
  "Built with",
  "SDL2 and SDL2_image",
  "Lua 5.1",
  "libopenmpt and libsndfile",
  "libepoxy and Mesa",
  "libzip and libjpeg-turbo",
  "librsvg, FreeType and DejaVu fonts",
  "Boost and GoogleTest",
  "",
  "Thank you for playing!",
}
