-- Level 14: falling stones. A stone drops in now and then, and a stone destroyer with it.
story_level[14] = {
	size = { 18, 14 },
	path = {   -- 34 squares
		{ 0, 7 }, { 1, 7 }, { 2, 7 }, { 3, 7 }, { 4, 7 }, { 4, 6 }, { 4, 5 },
		{ 4, 4 }, { 4, 3 }, { 5, 3 }, { 6, 3 }, { 7, 3 }, { 8, 3 }, { 9, 3 },
		{ 9, 4 }, { 9, 5 }, { 9, 6 }, { 9, 7 }, { 9, 8 }, { 9, 9 }, { 9, 10 },
		{ 10, 10 }, { 11, 10 }, { 12, 10 }, { 13, 10 }, { 14, 10 }, { 14, 9 }, { 14, 8 },
		{ 14, 7 }, { 14, 6 }, { 14, 5 }, { 15, 5 }, { 16, 5 }, { 17, 5 },
	},
	predefined_element = {
		{ 15, 9, 12, 0 },   -- a stone; nothing of the path lies below it
		{ 12, 12, 12, 0 },
		{ 8, 8, 12, 0 },
		{ 8, 2, 24, 0 },   -- a stone destroyer to begin with
	},
	predefined_bonus = {},
	jar = {},

	number_of_basic_elements = 4,
	element_1_sprite = "element_base_1", element_2_sprite = "element_base_2",
	element_3_sprite = "element_base_3", element_4_sprite = "element_base_4",
	element_5_sprite = "element_base_5",
	cb_capacity = 73,
	music_number = 2,
	field_animal_type = 1,
	background_sprite = "level_back_meadow", next_background_sprite = "level_back_meadow",
	max_time = 365000, start_time = 305000,
	bonus_level_number = 0, award_life = 0, award_gold_coins = 0, award_photo = 0,
	award_wallpaper = 0,
	special_figure = {},
	element_respawner = {
		{ type = 12, data = { 1,   5, 9, 25000, 1, 25 } },   -- a stone now and then, one at a time
		{ type = 24, data = { 1,   3, 6, 15000, 1, 35 } },   -- a stone destroyer to answer it
	},
	bonus_respawner = {
		{ type = 1, data = { 1,   2, 4, 15000, 1, 30 } },   -- now and then a score coin
		{ type = 3, data = { 1,   3, 6, 18000, 1, 30 } },   -- now and then a bomb
	},
	--                13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29
	big_chain      = { 3, 3, 3, 3, 1, 1, 1, 2, 1, 1, 1, 3, 3, 3, 1, 1, 2 },
	gigantic_chain = { 1, 1, 1, 1, 3, 3, 3, 4, 2, 2, 2, 4, 1, 2, 2, 2, 3 },
}
