-- Level 35: locks and jars. Jars wait behind locked squares.
story_level[35] = {
	size = { 20, 16 },
	path = {   -- 37 squares
		{ 0, 7 }, { 1, 7 }, { 2, 7 }, { 3, 7 }, { 4, 7 }, { 4, 6 }, { 4, 5 },
		{ 4, 4 }, { 4, 3 }, { 5, 3 }, { 6, 3 }, { 7, 3 }, { 8, 3 }, { 9, 3 },
		{ 9, 4 }, { 9, 5 }, { 9, 6 }, { 9, 7 }, { 9, 8 }, { 9, 9 }, { 9, 10 },
		{ 9, 11 }, { 10, 11 }, { 11, 11 }, { 12, 11 }, { 13, 11 }, { 14, 11 }, { 14, 10 },
		{ 14, 9 }, { 14, 8 }, { 14, 7 }, { 14, 6 }, { 15, 6 }, { 16, 6 }, { 17, 6 },
		{ 18, 6 }, { 19, 6 },
	},
	predefined_element = {},
	predefined_bonus = {
		{ 4, 3, 6 },
		{ 12, 11, 6 },
	},
	jar = {
		{ 11, 0, 8 },
		{ 27, 4, 10 },   -- the sky colour
	},

	number_of_basic_elements = 4,
	element_1_sprite = "element_base_1", element_2_sprite = "element_base_2",
	element_3_sprite = "element_base_3", element_4_sprite = "element_base_4",
	element_5_sprite = "element_base_5",
	cb_capacity = 100,
	music_number = 1,
	field_animal_type = 1,
	background_sprite = "level_back_riverside", next_background_sprite = "level_back_riverside",
	max_time = 365000, start_time = 305000,
	bonus_level_number = 0, award_life = 0, award_gold_coins = 0, award_photo = 0,
	award_wallpaper = 0,
	special_figure = {},
	element_respawner = {},
	bonus_respawner = {
		{ type = 1, data = { 1,   2, 4, 15000, 1, 30 } },   -- now and then a score coin
		{ type = 6, data = { 1,   4, 7, 20000, 2, 25 } },   -- a lock now and then, at most two in view
	},
	--                13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29
	big_chain      = { 3, 3, 3, 3, 1, 1, 0, 2, 0, 1, 1, 0, 4, 3, 1, 1, 2 },
	gigantic_chain = { 1, 1, 1, 1, 3, 3, 2, 4, 0, 2, 2, 0, 1, 2, 2, 2, 3 },
}
