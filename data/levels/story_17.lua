-- Level 17: the long meadow. A long trail with light and strong boxes and a few stones.
story_level[17] = {
	size = { 18, 16 },
	path = {   -- 41 squares
		{ 0, 13 }, { 1, 13 }, { 2, 13 }, { 3, 13 }, { 3, 12 }, { 3, 11 }, { 3, 10 },
		{ 3, 9 }, { 3, 8 }, { 3, 7 }, { 3, 6 }, { 3, 5 }, { 3, 4 }, { 3, 3 },
		{ 4, 3 }, { 5, 3 }, { 6, 3 }, { 7, 3 }, { 8, 3 }, { 9, 3 }, { 9, 4 },
		{ 9, 5 }, { 9, 6 }, { 9, 7 }, { 9, 8 }, { 9, 9 }, { 9, 10 }, { 9, 11 },
		{ 10, 11 }, { 11, 11 }, { 12, 11 }, { 13, 11 }, { 14, 11 }, { 14, 10 }, { 14, 9 },
		{ 14, 8 }, { 14, 7 }, { 14, 6 }, { 15, 6 }, { 16, 6 }, { 17, 6 },
	},
	predefined_element = {
		{ 2, 12, 3, 0 },
		{ 2, 7, 2, 0 },
		{ 4, 2, 3, 0 },
		{ 9, 2, 2, 0 },
		{ 10, 10, 3, 0 },
		{ 13, 9, 3, 0 },
		{ 7, 3, 2, 0 },
		{ 13, 11, 2, 0 },
		{ 17, 8, 12, 0 },   -- a stone; nothing of the path lies below it
		{ 9, 12, 12, 0 },
		{ 7, 10, 12, 0 },
	},
	predefined_bonus = {},
	jar = {},

	number_of_basic_elements = 4,
	element_1_sprite = "element_base_1", element_2_sprite = "element_base_2",
	element_3_sprite = "element_base_3", element_4_sprite = "element_base_4",
	element_5_sprite = "element_base_5",
	cb_capacity = 79,
	music_number = 2,
	field_animal_type = 1,
	background_sprite = "level_back_meadow", next_background_sprite = "level_back_meadow",
	max_time = 405000, start_time = 345000,
	bonus_level_number = 0, award_life = 0, award_gold_coins = 0, award_photo = 0,
	award_wallpaper = 0,
	special_figure = {},
	element_respawner = {},
	bonus_respawner = {
		{ type = 1, data = { 1,   2, 4, 15000, 1, 30 } },   -- now and then a score coin
		{ type = 3, data = { 1,   3, 6, 18000, 1, 30 } },   -- now and then a bomb
		{ type = 2, data = { 1,   3, 6, 20000, 1, 25 } },   -- now and then a time freeze
	},
	--                13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29
	big_chain      = { 3, 3, 3, 3, 1, 1, 0, 2, 3, 1, 1, 0, 3, 3, 1, 1, 2 },
	gigantic_chain = { 1, 1, 1, 1, 3, 3, 2, 4, 3, 2, 2, 0, 1, 2, 2, 2, 3 },
}
