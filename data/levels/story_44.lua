-- Level 44: the windy slope. Four jars, and boxes that come back.
story_level[44] = {
	size = { 22, 18 },
	path = {   -- 45 squares
		{ 0, 5 }, { 1, 5 }, { 2, 5 }, { 3, 5 }, { 4, 5 }, { 5, 5 }, { 5, 6 },
		{ 5, 7 }, { 5, 8 }, { 5, 9 }, { 5, 10 }, { 5, 11 }, { 5, 12 }, { 5, 13 },
		{ 5, 14 }, { 6, 14 }, { 7, 14 }, { 8, 14 }, { 9, 14 }, { 10, 14 }, { 10, 13 },
		{ 10, 12 }, { 10, 11 }, { 10, 10 }, { 10, 9 }, { 10, 8 }, { 11, 8 }, { 12, 8 },
		{ 13, 8 }, { 14, 8 }, { 15, 8 }, { 15, 9 }, { 15, 10 }, { 15, 11 }, { 15, 12 },
		{ 15, 13 }, { 15, 14 }, { 15, 15 }, { 15, 16 }, { 16, 16 }, { 17, 16 }, { 18, 16 },
		{ 19, 16 }, { 20, 16 }, { 21, 16 },
	},
	predefined_element = {},
	predefined_bonus = {},
	jar = {
		{ 8, 0, 8 },
		{ 18, 1, 10 },
		{ 29, 3, 10 },
		{ 40, 0, 12 },
	},

	number_of_basic_elements = 4,
	element_1_sprite = "element_base_1", element_2_sprite = "element_base_2",
	element_3_sprite = "element_base_3", element_4_sprite = "element_base_4",
	element_5_sprite = "element_base_5",
	cb_capacity = 100,
	music_number = 3,
	field_animal_type = 1,
	background_sprite = "level_back_hills", next_background_sprite = "level_back_hills",
	max_time = 410000, start_time = 350000,
	bonus_level_number = 0, award_life = 0, award_gold_coins = 0, award_photo = 0,
	award_wallpaper = 0,
	special_figure = {},
	element_respawner = {
		{ type = 2, data = { 2,   3, 6, 15000, 2, 30,   2, 4, 20000, 0, 0 } },   -- light boxes in waves, then a rest
	},
	bonus_respawner = {
		{ type = 1, data = { 1,   2, 4, 15000, 1, 30 } },   -- now and then a score coin
		{ type = 3, data = { 1,   3, 6, 18000, 1, 30 } },   -- now and then a bomb
		{ type = 2, data = { 1,   3, 6, 20000, 1, 25 } },   -- now and then a time freeze
	},
	--                13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29
	big_chain      = { 3, 3, 3, 3, 1, 1, 0, 2, 3, 1, 1, 0, 3, 3, 1, 1, 2 },
	gigantic_chain = { 1, 1, 1, 1, 3, 3, 2, 4, 3, 2, 2, 0, 1, 2, 2, 2, 3 },
}
