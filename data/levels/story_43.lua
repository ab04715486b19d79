-- Level 43: all together. Stones, boxes, locks and grass on one hillside.
story_level[43] = {
	size = { 22, 18 },
	path = {   -- 46 squares
		{ 0, 13 }, { 1, 13 }, { 2, 13 }, { 3, 13 }, { 3, 12 }, { 3, 11 }, { 3, 10 },
		{ 3, 9 }, { 3, 8 }, { 3, 7 }, { 3, 6 }, { 3, 5 }, { 3, 4 }, { 4, 4 },
		{ 5, 4 }, { 6, 4 }, { 7, 4 }, { 8, 4 }, { 9, 4 }, { 9, 5 }, { 9, 6 },
		{ 9, 7 }, { 9, 8 }, { 9, 9 }, { 9, 10 }, { 9, 11 }, { 10, 11 }, { 11, 11 },
		{ 12, 11 }, { 13, 11 }, { 14, 11 }, { 15, 11 }, { 15, 10 }, { 15, 9 }, { 15, 8 },
		{ 15, 7 }, { 15, 6 }, { 15, 5 }, { 15, 4 }, { 15, 3 }, { 16, 3 }, { 17, 3 },
		{ 18, 3 }, { 19, 3 }, { 20, 3 }, { 21, 3 },
	},
	predefined_element = {
		{ 2, 10, 3, 0 },
		{ 8, 6, 3, 0 },
		{ 14, 7, 3, 0 },
		{ 17, 6, 12, 0 },   -- a stone; nothing of the path lies below it
		{ 21, 4, 12, 0 },
		{ 9, 12, 12, 0 },
		{ 11, 0, 11, 0 },   -- grass on the hilltop
		{ 11, 1, 11, 0 },
		{ 11, 2, 11, 0 },
		{ 12, 0, 11, 0 },
		{ 12, 1, 11, 0 },
		{ 12, 2, 11, 0 },
		{ 13, 0, 11, 0 },
		{ 13, 1, 11, 0 },
		{ 13, 2, 11, 0 },
		{ 14, 0, 11, 0 },
		{ 14, 1, 11, 0 },
		{ 14, 2, 11, 0 },
	},
	predefined_bonus = {
		{ 5, 4, 6 },
		{ 12, 11, 6 },
	},
	jar = {},

	number_of_basic_elements = 4,
	element_1_sprite = "element_base_1", element_2_sprite = "element_base_2",
	element_3_sprite = "element_base_3", element_4_sprite = "element_base_4",
	element_5_sprite = "element_base_5",
	cb_capacity = 100,
	music_number = 2,
	field_animal_type = 1,
	background_sprite = "level_back_hills", next_background_sprite = "level_back_hills",
	max_time = 425000, start_time = 365000,
	bonus_level_number = 0, award_life = 0, award_gold_coins = 0, award_photo = 0,
	award_wallpaper = 0,
	special_figure = {},
	element_respawner = {
		{ type = 24, data = { 1,   3, 6, 15000, 1, 35 } },   -- a stone destroyer to answer it
	},
	bonus_respawner = {
		{ type = 1, data = { 1,   2, 4, 15000, 1, 30 } },   -- now and then a score coin
		{ type = 3, data = { 1,   3, 6, 18000, 1, 30 } },   -- now and then a bomb
		{ type = 6, data = { 1,   4, 7, 20000, 2, 25 } },   -- a lock now and then, at most two in view
	},
	--                13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29
	big_chain      = { 3, 3, 3, 3, 1, 1, 1, 2, 1, 1, 1, 3, 3, 3, 1, 1, 2 },
	gigantic_chain = { 1, 1, 1, 1, 3, 3, 3, 4, 2, 2, 2, 4, 1, 2, 2, 2, 3 },
}
