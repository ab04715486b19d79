-- Level 27: the U figure. A U of five cells turns into score coins; two jars on the way.
story_level[27] = {
	size = { 20, 16 },
	path = {   -- 41 squares
		{ 0, 13 }, { 1, 13 }, { 2, 13 }, { 3, 13 }, { 4, 13 }, { 4, 12 }, { 4, 11 },
		{ 4, 10 }, { 4, 9 }, { 4, 8 }, { 4, 7 }, { 4, 6 }, { 4, 5 }, { 4, 4 },
		{ 5, 4 }, { 6, 4 }, { 7, 4 }, { 8, 4 }, { 9, 4 }, { 9, 5 }, { 9, 6 },
		{ 9, 7 }, { 9, 8 }, { 9, 9 }, { 9, 10 }, { 10, 10 }, { 11, 10 }, { 12, 10 },
		{ 13, 10 }, { 14, 10 }, { 15, 10 }, { 15, 9 }, { 15, 8 }, { 15, 7 }, { 15, 6 },
		{ 15, 5 }, { 15, 4 }, { 16, 4 }, { 17, 4 }, { 18, 4 }, { 19, 4 },
	},
	predefined_element = {
		{ 3, 10, 2, 0 },
		{ 8, 6, 2, 0 },
		{ 14, 7, 2, 0 },
	},
	predefined_bonus = {},
	jar = {
		{ 11, 0, 8 },
		{ 28, 2, 8 },
	},

	number_of_basic_elements = 4,
	element_1_sprite = "element_base_1", element_2_sprite = "element_base_2",
	element_3_sprite = "element_base_3", element_4_sprite = "element_base_4",
	element_5_sprite = "element_base_5",
	cb_capacity = 99,
	music_number = 3,
	field_animal_type = 1,
	background_sprite = "level_back_orchard", next_background_sprite = "level_back_orchard",
	max_time = 375000, start_time = 315000,
	bonus_level_number = 0, award_life = 0, award_gold_coins = 0, award_photo = 0,
	award_wallpaper = 0,
	special_figure = {   -- a U of five cells, in any turn
		{ 1, 0, 1 },
		{ 1, 1, 1 },
	},
	element_respawner = {},
	bonus_respawner = {
		{ type = 1, data = { 1,   2, 4, 15000, 1, 30 } },   -- now and then a score coin
		{ type = 2, data = { 1,   3, 6, 20000, 1, 25 } },   -- now and then a time freeze
	},
	--                13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29
	big_chain      = { 3, 3, 3, 3, 1, 1, 0, 2, 0, 1, 1, 0, 4, 3, 1, 1, 2 },
	gigantic_chain = { 1, 1, 1, 1, 3, 3, 2, 4, 0, 2, 2, 0, 1, 2, 2, 2, 3 },
}
