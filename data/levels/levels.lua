-- The levels, run by q_gamedata.lua. Story levels fill story_level[n], one file a level;
-- the endless mode's templates fill endless_level[m]. Cells are {column, row} from 0; see
-- story_01.lua for every key a level holds. Five chapters of ten: the garden, the meadow,
-- the orchard, the riverside and the hills, each on a backdrop of its own.
story_level = story_level or {}
endless_level = endless_level or {}

for n = 1, 50 do
	dofile(string.format("levels/story_%02d.lua", n))
end
dofile("levels/endless.lua")
