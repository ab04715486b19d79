-- Level 16: colour boxes. Each colour box breaks only beside a line of its own colour.
story_level[16] = {
	size = { 18, 14 },
	path = {   -- 37 squares
		{ 0, 2 }, { 1, 2 }, { 2, 2 }, { 3, 2 }, { 4, 2 }, { 4, 3 }, { 4, 4 },
		{ 4, 5 }, { 4, 6 }, { 4, 7 }, { 4, 8 }, { 4, 9 }, { 4, 10 }, { 4, 11 },
		{ 5, 11 }, { 6, 11 }, { 7, 11 }, { 8, 11 }, { 9, 11 }, { 9, 10 }, { 9, 9 },
		{ 9, 8 }, { 9, 7 }, { 9, 6 }, { 9, 5 }, { 10, 5 }, { 11, 5 }, { 12, 5 },
		{ 13, 5 }, { 14, 5 }, { 14, 6 }, { 14, 7 }, { 14, 8 }, { 14, 9 }, { 15, 9 },
		{ 16, 9 }, { 17, 9 },
	},
	predefined_element = {
		{ 4, 4, 5, 1 },   -- a box holding colour 1 on the trail
		{ 6, 11, 5, 2 },
		{ 9, 5, 5, 3 },
		{ 14, 8, 5, 4 },
		{ 3, 8, 5, 2 },
		{ 8, 9, 5, 4 },
	},
	predefined_bonus = {},
	jar = {},

	number_of_basic_elements = 4,
	element_1_sprite = "element_base_1", element_2_sprite = "element_base_2",
	element_3_sprite = "element_base_3", element_4_sprite = "element_base_4",
	element_5_sprite = "element_base_5",
	cb_capacity = 77,
	music_number = 2,
	field_animal_type = 1,
	background_sprite = "level_back_meadow", next_background_sprite = "level_back_meadow",
	max_time = 375000, start_time = 315000,
	bonus_level_number = 0, award_life = 0, award_gold_coins = 0, award_photo = 0,
	award_wallpaper = 0,
	special_figure = {},
	element_respawner = {},
	bonus_respawner = {
		{ type = 1, data = { 1,   2, 4, 15000, 1, 30 } },   -- now and then a score coin
		{ type = 3, data = { 1,   3, 6, 18000, 1, 30 } },   -- now and then a bomb
	},
	--                13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29
	big_chain      = { 3, 3, 3, 3, 1, 1, 0, 2, 3, 1, 1, 0, 3, 3, 1, 1, 2 },
	gigantic_chain = { 1, 1, 1, 1, 3, 3, 2, 4, 3, 2, 2, 0, 1, 2, 2, 2, 3 },
}
