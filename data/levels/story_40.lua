-- Level 40: the bridge. Five colours, locks, boxes and a jar, and a life for the win.
story_level[40] = {
	size = { 22, 20 },
	path = {   -- 58 squares
		{ 0, 16 }, { 1, 16 }, { 2, 16 }, { 3, 16 }, { 4, 16 }, { 4, 15 }, { 4, 14 },
		{ 4, 13 }, { 4, 12 }, { 4, 11 }, { 4, 10 }, { 4, 9 }, { 4, 8 }, { 4, 7 },
		{ 4, 6 }, { 4, 5 }, { 4, 4 }, { 5, 4 }, { 6, 4 }, { 7, 4 }, { 8, 4 },
		{ 9, 4 }, { 9, 5 }, { 9, 6 }, { 9, 7 }, { 9, 8 }, { 9, 9 }, { 9, 10 },
		{ 9, 11 }, { 9, 12 }, { 9, 13 }, { 10, 13 }, { 11, 13 }, { 12, 13 }, { 13, 13 },
		{ 14, 13 }, { 14, 12 }, { 14, 11 }, { 14, 10 }, { 14, 9 }, { 14, 8 }, { 14, 7 },
		{ 14, 6 }, { 15, 6 }, { 16, 6 }, { 17, 6 }, { 17, 7 }, { 17, 8 }, { 17, 9 },
		{ 17, 10 }, { 17, 11 }, { 17, 12 }, { 17, 13 }, { 17, 14 }, { 18, 14 }, { 19, 14 },
		{ 20, 14 }, { 21, 14 },
	},
	predefined_element = {
		{ 3, 6, 3, 0 },
		{ 8, 12, 3, 0 },
		{ 13, 7, 3, 0 },
		{ 16, 13, 3, 0 },
	},
	predefined_bonus = {
		{ 4, 11, 6 },
		{ 12, 13, 6 },
		{ 17, 9, 6 },
	},
	jar = {
		{ 24, 0, 10 },
	},

	number_of_basic_elements = 5,
	element_1_sprite = "element_base_1", element_2_sprite = "element_base_2",
	element_3_sprite = "element_base_3", element_4_sprite = "element_base_4",
	element_5_sprite = "element_base_5",
	cb_capacity = 100,
	music_number = 2,
	field_animal_type = 1,
	background_sprite = "level_back_riverside", next_background_sprite = "level_back_hills",
	max_time = 510000, start_time = 450000,
	bonus_level_number = 0, award_life = 1, award_gold_coins = 0, award_photo = 0,
	award_wallpaper = 5,
	special_figure = {},
	element_respawner = {},
	bonus_respawner = {
		{ type = 1, data = { 1,   2, 4, 15000, 1, 30 } },   -- now and then a score coin
		{ type = 3, data = { 1,   3, 6, 18000, 1, 30 } },   -- now and then a bomb
		{ type = 2, data = { 1,   3, 6, 20000, 1, 25 } },   -- now and then a time freeze
		{ type = 5, data = { 1,   3, 6, 20000, 1, 25 } },   -- now and then a box destroyer
	},
	--                13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29
	big_chain      = { 3, 3, 3, 3, 1, 1, 0, 2, 3, 1, 1, 0, 3, 3, 1, 1, 2 },
	gigantic_chain = { 1, 1, 1, 1, 3, 3, 2, 4, 3, 2, 2, 0, 1, 2, 2, 2, 3 },
}
