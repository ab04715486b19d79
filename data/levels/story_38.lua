-- Level 38: stones by the river. Stones drop in among locks; stone destroyers come too.
story_level[38] = {
	size = { 20, 18 },
	path = {   -- 45 squares
		{ 0, 3 }, { 1, 3 }, { 2, 3 }, { 3, 3 }, { 4, 3 }, { 5, 3 }, { 5, 4 },
		{ 5, 5 }, { 5, 6 }, { 5, 7 }, { 5, 8 }, { 5, 9 }, { 5, 10 }, { 5, 11 },
		{ 5, 12 }, { 5, 13 }, { 6, 13 }, { 7, 13 }, { 8, 13 }, { 9, 13 }, { 10, 13 },
		{ 10, 12 }, { 10, 11 }, { 10, 10 }, { 10, 9 }, { 10, 8 }, { 10, 7 }, { 11, 7 },
		{ 12, 7 }, { 13, 7 }, { 14, 7 }, { 15, 7 }, { 15, 8 }, { 15, 9 }, { 15, 10 },
		{ 15, 11 }, { 15, 12 }, { 15, 13 }, { 15, 14 }, { 15, 15 }, { 15, 16 }, { 16, 16 },
		{ 17, 16 }, { 18, 16 }, { 19, 16 },
	},
	predefined_element = {
		{ 12, 13, 12, 0 },   -- a stone; nothing of the path lies below it
		{ 3, 9, 12, 0 },
	},
	predefined_bonus = {
		{ 5, 7, 6 },
		{ 10, 7, 6 },
		{ 15, 16, 6 },
	},
	jar = {},

	number_of_basic_elements = 4,
	element_1_sprite = "element_base_1", element_2_sprite = "element_base_2",
	element_3_sprite = "element_base_3", element_4_sprite = "element_base_4",
	element_5_sprite = "element_base_5",
	cb_capacity = 100,
	music_number = 2,
	field_animal_type = 1,
	background_sprite = "level_back_riverside", next_background_sprite = "level_back_riverside",
	max_time = 425000, start_time = 365000,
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
