-- Level 30: the orchard gate. Jars, boxes and grass together, and a life for the win.
story_level[30] = {
	size = { 22, 18 },
	path = {   -- 51 squares
		{ 0, 9 }, { 1, 9 }, { 2, 9 }, { 3, 9 }, { 4, 9 }, { 4, 8 }, { 4, 7 },
		{ 4, 6 }, { 4, 5 }, { 4, 4 }, { 4, 3 }, { 5, 3 }, { 6, 3 }, { 7, 3 },
		{ 8, 3 }, { 9, 3 }, { 9, 4 }, { 9, 5 }, { 9, 6 }, { 9, 7 }, { 9, 8 },
		{ 9, 9 }, { 9, 10 }, { 9, 11 }, { 9, 12 }, { 9, 13 }, { 10, 13 }, { 11, 13 },
		{ 12, 13 }, { 13, 13 }, { 14, 13 }, { 14, 12 }, { 14, 11 }, { 14, 10 }, { 14, 9 },
		{ 14, 8 }, { 14, 7 }, { 14, 6 }, { 14, 5 }, { 15, 5 }, { 16, 5 }, { 17, 5 },
		{ 18, 5 }, { 18, 6 }, { 18, 7 }, { 18, 8 }, { 18, 9 }, { 18, 10 }, { 19, 10 },
		{ 20, 10 }, { 21, 10 },
	},
	predefined_element = {
		{ 3, 6, 3, 0 },
		{ 8, 6, 3, 0 },
		{ 13, 10, 3, 0 },
		{ 16, 4, 3, 0 },
		{ 9, 10, 2, 0 },   -- a light box on the trail
		{ 0, 0, 11, 0 },   -- grass in the corners
		{ 0, 1, 11, 0 },
		{ 0, 2, 11, 0 },
		{ 0, 3, 11, 0 },
		{ 0, 4, 11, 0 },
		{ 1, 0, 11, 0 },
		{ 1, 1, 11, 0 },
		{ 1, 2, 11, 0 },
		{ 1, 3, 11, 0 },
		{ 1, 4, 11, 0 },
		{ 2, 0, 11, 0 },
		{ 2, 1, 11, 0 },
		{ 2, 2, 11, 0 },
		{ 2, 3, 11, 0 },
		{ 2, 4, 11, 0 },
		{ 19, 14, 11, 0 },   -- grass
		{ 19, 15, 11, 0 },
		{ 19, 16, 11, 0 },
		{ 19, 17, 11, 0 },
		{ 20, 14, 11, 0 },
		{ 20, 15, 11, 0 },
		{ 20, 16, 11, 0 },
		{ 20, 17, 11, 0 },
		{ 21, 14, 11, 0 },
		{ 21, 15, 11, 0 },
		{ 21, 16, 11, 0 },
		{ 21, 17, 11, 0 },
	},
	predefined_bonus = {},
	jar = {
		{ 12, 0, 8 },
		{ 27, 2, 10 },
		{ 44, 0, 10 },
	},

	number_of_basic_elements = 4,
	element_1_sprite = "element_base_1", element_2_sprite = "element_base_2",
	element_3_sprite = "element_base_3", element_4_sprite = "element_base_4",
	element_5_sprite = "element_base_5",
	cb_capacity = 100,
	music_number = 3,
	field_animal_type = 1,
	background_sprite = "level_back_orchard", next_background_sprite = "level_back_riverside",
	max_time = 465000, start_time = 405000,
	bonus_level_number = 0, award_life = 1, award_gold_coins = 0, award_photo = 0,
	award_wallpaper = 4,
	special_figure = {},
	element_respawner = {},
	bonus_respawner = {
		{ type = 1, data = { 1,   2, 4, 15000, 1, 30 } },   -- now and then a score coin
		{ type = 3, data = { 1,   3, 6, 18000, 1, 30 } },   -- now and then a bomb
		{ type = 5, data = { 1,   3, 6, 20000, 1, 25 } },   -- now and then a box destroyer
	},
	--                13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29
	big_chain      = { 3, 3, 3, 3, 1, 1, 0, 2, 3, 1, 1, 0, 3, 3, 1, 1, 2 },
	gigantic_chain = { 1, 1, 1, 1, 3, 3, 2, 4, 3, 2, 2, 0, 1, 2, 2, 2, 3 },
}
