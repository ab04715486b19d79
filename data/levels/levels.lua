-- The levels, run by q_gamedata.lua. Story levels fill story_level[n], one file a level;
-- the endless mode's templates fill endless_level[m]. Cells are {column, row} from 0; see
-- story_01.lua for every key a level holds.
story_level = story_level or {}
endless_level = endless_level or {}

dofile("levels/story_01.lua")
dofile("levels/story_02.lua")
dofile("levels/story_03.lua")
dofile("levels/endless.lua")
