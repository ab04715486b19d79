-- Level 42: boxes and ice. Returning boxes and spreading locks.
story_level[42] = {
	size = { 20, 18 },
	path = {   -- 44 squares
		{ 0, 3 }, { 1, 3 }, { 2, 3 }, { 3, 3 }, { 4, 3 }, { 4, 4 }, { 4, 5 },
		{ 4, 6 }, { 4, 7 }, { 4, 8 }, { 4, 9 }, { 4, 10 }, { 4, 11 }, { 4, 12 },
		{ 4, 13 }, { 4, 14 }, { 5, 14 }, { 6, 14 }, { 7, 14 }, { 8, 14 }, { 9, 14 },
		{ 9, 13 }, { 9, 12 }, { 9, 11 }, { 9, 10 }, { 9, 9 }, { 9, 8 }, { 9, 7 },
		{ 10, 7 }, { 11, 7 }, { 12, 7 }, { 13, 7 }, { 14, 7 }, { 15, 7 }, { 15, 8 },
		{ 15, 9 }, { 15, 10 }, { 15, 11 }, { 15, 12 }, { 15, 13 }, { 16, 13 }, { 17, 13 },
		{ 18, 13 }, { 19, 13 },
	},
	predefined_element = {},
	predefined_bonus = {
		{ 4, 9, 6 },
		{ 12, 7, 6 },
	},
	jar = {},

	number_of_basic_elements = 4,
	element_1_sprite = "element_base_1", element_2_sprite = "element_base_2",
	element_3_sprite = "element_base_3", element_4_sprite = "element_base_4",
	element_5_sprite = "element_base_5",
	cb_capacity = 100,
	music_number = 3,
	field_animal_type = 1,
	background_sprite = "level_back_hills", next_background_sprite = "level_back_hills",
	max_time = 400000, start_time = 340000,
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
	},
	--                13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29
	big_chain      = { 3, 3, 3, 3, 1, 1, 0, 2, 3, 1, 1, 0, 3, 3, 1, 1, 2 },
	gigantic_chain = { 1, 1, 1, 1, 3, 3, 2, 4, 3, 2, 2, 0, 1, 2, 2, 2, 3 },
}
