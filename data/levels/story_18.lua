-- Level 18: stones and boxes. Stones drop in now and then among strong boxes.
story_level[18] = {
	size = { 18, 16 },
	path = {   -- 40 squares
		{ 0, 4 }, { 1, 4 }, { 2, 4 }, { 3, 4 }, { 4, 4 }, { 5, 4 }, { 5, 5 },
		{ 5, 6 }, { 5, 7 }, { 5, 8 }, { 5, 9 }, { 5, 10 }, { 5, 11 }, { 5, 12 },
		{ 5, 13 }, { 6, 13 }, { 7, 13 }, { 8, 13 }, { 9, 13 }, { 9, 12 }, { 9, 11 },
		{ 9, 10 }, { 9, 9 }, { 9, 8 }, { 9, 7 }, { 10, 7 }, { 11, 7 }, { 12, 7 },
		{ 13, 7 }, { 14, 7 }, { 14, 8 }, { 14, 9 }, { 14, 10 }, { 14, 11 }, { 14, 12 },
		{ 14, 13 }, { 14, 14 }, { 15, 14 }, { 16, 14 }, { 17, 14 },
	},
	predefined_element = {
		{ 4, 6, 3, 0 },
		{ 7, 12, 3, 0 },
		{ 10, 6, 3, 0 },
		{ 13, 11, 3, 0 },
		{ 3, 11, 12, 0 },   -- a stone; nothing of the path lies below it
		{ 17, 15, 12, 0 },
	},
	predefined_bonus = {},
	jar = {},

	number_of_basic_elements = 4,
	element_1_sprite = "element_base_1", element_2_sprite = "element_base_2",
	element_3_sprite = "element_base_3", element_4_sprite = "element_base_4",
	element_5_sprite = "element_base_5",
	cb_capacity = 81,
	music_number = 2,
	field_animal_type = 1,
	background_sprite = "level_back_meadow", next_background_sprite = "level_back_meadow",
	max_time = 410000, start_time = 350000,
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
