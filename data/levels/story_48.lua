-- Level 48: three doors to go. Five colours, returning boxes, spreading locks and jars.
story_level[48] = {
	size = { 24, 20 },
	path = {   -- 54 squares
		{ 0, 4 }, { 1, 4 }, { 2, 4 }, { 3, 4 }, { 4, 4 }, { 5, 4 }, { 5, 5 },
		{ 5, 6 }, { 5, 7 }, { 5, 8 }, { 5, 9 }, { 5, 10 }, { 5, 11 }, { 5, 12 },
		{ 5, 13 }, { 5, 14 }, { 5, 15 }, { 5, 16 }, { 6, 16 }, { 7, 16 }, { 8, 16 },
		{ 9, 16 }, { 10, 16 }, { 11, 16 }, { 11, 15 }, { 11, 14 }, { 11, 13 }, { 11, 12 },
		{ 11, 11 }, { 11, 10 }, { 11, 9 }, { 11, 8 }, { 12, 8 }, { 13, 8 }, { 14, 8 },
		{ 15, 8 }, { 16, 8 }, { 17, 8 }, { 17, 9 }, { 17, 10 }, { 17, 11 }, { 17, 12 },
		{ 17, 13 }, { 17, 14 }, { 17, 15 }, { 17, 16 }, { 17, 17 }, { 17, 18 }, { 18, 18 },
		{ 19, 18 }, { 20, 18 }, { 21, 18 }, { 22, 18 }, { 23, 18 },
	},
	predefined_element = {},
	predefined_bonus = {
		{ 11, 15, 6 },
		{ 17, 15, 6 },
	},
	jar = {
		{ 14, 0, 10 },
		{ 33, 0, 12 },
	},

	number_of_basic_elements = 5,
	element_1_sprite = "element_base_1", element_2_sprite = "element_base_2",
	element_3_sprite = "element_base_3", element_4_sprite = "element_base_4",
	element_5_sprite = "element_base_5",
	cb_capacity = 100,
	music_number = 3,
	field_animal_type = 1,
	background_sprite = "level_back_hills", next_background_sprite = "level_back_hills",
	max_time = 495000, start_time = 435000,
	bonus_level_number = 0, award_life = 0, award_gold_coins = 0, award_photo = 0,
	award_wallpaper = 0,
	special_figure = {},
	element_respawner = {
		{ type = 2, data = { 2,   3, 6, 15000, 2, 30,   2, 4, 20000, 0, 0 } },   -- light boxes in waves, then a rest
	},
	bonus_respawner = {
		{ type = 1, data = { 1,   2, 4, 15000, 1, 30 } },   -- now and then a score coin
		{ type = 6, data = { 1,   4, 7, 20000, 2, 25 } },   -- a lock now and then, at most two in view
		{ type = 3, data = { 1,   3, 6, 18000, 1, 30 } },   -- now and then a bomb
		{ type = 2, data = { 1,   3, 6, 20000, 1, 25 } },   -- now and then a time freeze
	},
	--                13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29
	big_chain      = { 3, 3, 3, 3, 1, 1, 0, 2, 3, 1, 1, 0, 3, 3, 1, 1, 2 },
	gigantic_chain = { 1, 1, 1, 1, 3, 3, 2, 4, 3, 2, 2, 0, 1, 2, 2, 2, 3 },
}
