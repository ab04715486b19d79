-- Level 3: a larger garden. The view follows the pet right and down; a jar on the trail
-- wants six pieces of any colour, boxes and a stone stand about, grass fills a corner.
story_level[3] = {
	size = { 14, 12 },
	path = {
		{ 0, 2 }, { 1, 2 }, { 2, 2 }, { 3, 2 }, { 4, 2 }, { 5, 2 },
		{ 5, 3 }, { 5, 4 }, { 5, 5 }, { 5, 6 }, { 5, 7 },
		{ 6, 7 }, { 7, 7 }, { 8, 7 }, { 9, 7 }, { 10, 7 },
		{ 10, 8 }, { 10, 9 }, { 10, 10 },
		{ 11, 10 }, { 12, 10 }, { 13, 10 },
	},
	predefined_element = {
		{ 7, 4, 2, 0 }, { 8, 4, 2, 0 },   -- light boxes
		{ 2, 8, 3, 0 },                     -- a box of strength 2
		{ 8, 9, 5, 2 },                     -- a box holding the star colour
		{ 11, 3, 12, 0 },                   -- a stone, which falls
		{ 0, 11, 11, 0 }, { 1, 11, 11, 0 }, { 0, 10, 11, 0 },   -- grass in the corner
		{ 3, 6, 8, 0 },                     -- an emerald
	},
	predefined_bonus = {
		{ 4, 5, 1 },                        -- a score coin
		{ 2, 4, 6 },                        -- a lock to break off the trail
	},
	jar = {
		{ 13, 0, 6 },                       -- on (8, 7): any colour, six pieces
	},

	number_of_basic_elements = 4,
	element_1_sprite = "element_base_1", element_2_sprite = "element_base_2",
	element_3_sprite = "element_base_3", element_4_sprite = "element_base_4",
	element_5_sprite = "element_base_5",
	cb_capacity = 60,
	music_number = 2,
	field_animal_type = 1,
	background_sprite = "mainmenu_back", next_background_sprite = "mainmenu_back",
	max_time = 210000, start_time = 150000,
	bonus_level_number = 0, award_life = 1, award_gold_coins = 0, award_photo = 0,
	award_wallpaper = 0,
	special_figure = {},
	element_respawner = {
		{ type = 12, data = { 2,   3, 6, 12000, 1, 35,   4, 8, 0, 0, 0 } },   -- a stone now and then
	},
	bonus_respawner = {
		{ type = 1, data = { 1,   2, 4, 15000, 1, 30 } },
		{ type = 6, data = { 1,   3, 6, 25000, 2, 20 } },
	},
	big_chain      = { 3, 3, 3, 3, 2, 2, 1, 2, 1, 1, 1, 1, 4, 3, 1, 1, 2 },
	gigantic_chain = { 1, 1, 1, 1, 3, 3, 3, 4, 2, 2, 2, 2, 1, 2, 2, 2, 3 },
}
