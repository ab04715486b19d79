-- The game's data, run once at start-up in the game's Lua state. Each part of the game's
-- data (constants, texts, levels, comics, tips) is run from here.

dofile("texts/game_texts_en.lua")
dofile("game_constants.lua")
dofile("game_start.lua")
dofile("levels/levels.lua")
dofile("intro.lua")
dofile("trophies_screen.lua")
dofile("map_data.lua")
dofile("comics.lua")
dofile("level_bonuses.lua") -- after the constants it reads
dofile("windows_data.lua")
dofile("tips.lua")
dofile("help.lua")
dofile("wallpapers.lua")
