-- Level 45: emeralds galore. Emeralds everywhere for long lines; stones drop in.
story_level[45] = {
	size = { 22, 20 },
	path = {   -- 52 squares
		{ 0, 16 }, { 1, 16 }, { 2, 16 }, { 3, 16 }, { 4, 16 }, { 4, 15 }, { 4, 14 },
		{ 4, 13 }, { 4, 12 }, { 4, 11 }, { 4, 10 }, { 4, 9 }, { 4, 8 }, { 4, 7 },
		{ 4, 6 }, { 4, 5 }, { 4, 4 }, { 5, 4 }, { 6, 4 }, { 7, 4 }, { 8, 4 },
		{ 9, 4 }, { 10, 4 }, { 10, 5 }, { 10, 6 }, { 10, 7 }, { 10, 8 }, { 10, 9 },
		{ 10, 10 }, { 10, 11 }, { 10, 12 }, { 10, 13 }, { 10, 14 }, { 11, 14 }, { 12, 14 },
		{ 13, 14 }, { 14, 14 }, { 15, 14 }, { 16, 14 }, { 16, 13 }, { 16, 12 }, { 16, 11 },
		{ 16, 10 }, { 16, 9 }, { 16, 8 }, { 16, 7 }, { 16, 6 }, { 17, 6 }, { 18, 6 },
		{ 19, 6 }, { 20, 6 }, { 21, 6 },
	},
	predefined_element = {
		{ 5, 9, 8, 0 },   -- emeralds
		{ 2, 5, 8, 0 },
		{ 4, 17, 8, 0 },
		{ 3, 3, 8, 0 },
		{ 11, 4, 8, 0 },
		{ 2, 9, 8, 0 },
		{ 12, 6, 8, 0 },
		{ 9, 15, 8, 0 },
	},
	predefined_bonus = {},
	jar = {},

	number_of_basic_elements = 4,
	element_1_sprite = "element_base_1", element_2_sprite = "element_base_2",
	element_3_sprite = "element_base_3", element_4_sprite = "element_base_4",
	element_5_sprite = "element_base_5",
	cb_capacity = 100,
	music_number = 2,
	field_animal_type = 1,
	background_sprite = "level_back_hills", next_background_sprite = "level_back_hills",
	max_time = 445000, start_time = 385000,
	bonus_level_number = 0, award_life = 0, award_gold_coins = 0, award_photo = 0,
	award_wallpaper = 0,
	special_figure = {},
	element_respawner = {
		{ type = 8, data = { 1,   4, 8, 20000, 1, 30 } },   -- emeralds to build long lines with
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
