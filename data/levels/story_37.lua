-- Level 37: ice and planks. Boxes of strength 3 and locks.
story_level[37] = {
	size = { 20, 18 },
	path = {   -- 43 squares
		{ 0, 14 }, { 1, 14 }, { 2, 14 }, { 3, 14 }, { 4, 14 }, { 4, 13 }, { 4, 12 },
		{ 4, 11 }, { 4, 10 }, { 4, 9 }, { 4, 8 }, { 4, 7 }, { 4, 6 }, { 4, 5 },
		{ 4, 4 }, { 5, 4 }, { 6, 4 }, { 7, 4 }, { 8, 4 }, { 9, 4 }, { 9, 5 },
		{ 9, 6 }, { 9, 7 }, { 9, 8 }, { 9, 9 }, { 9, 10 }, { 9, 11 }, { 10, 11 },
		{ 11, 11 }, { 12, 11 }, { 13, 11 }, { 14, 11 }, { 14, 10 }, { 14, 9 }, { 14, 8 },
		{ 14, 7 }, { 14, 6 }, { 14, 5 }, { 15, 5 }, { 16, 5 }, { 17, 5 }, { 18, 5 },
		{ 19, 5 },
	},
	predefined_element = {
		{ 3, 11, 4, 0 },
		{ 7, 3, 3, 0 },
		{ 10, 10, 4, 0 },
		{ 14, 4, 3, 0 },
	},
	predefined_bonus = {
		{ 4, 6, 6 },
		{ 14, 9, 6 },
	},
	jar = {},

	number_of_basic_elements = 4,
	element_1_sprite = "element_base_1", element_2_sprite = "element_base_2",
	element_3_sprite = "element_base_3", element_4_sprite = "element_base_4",
	element_5_sprite = "element_base_5",
	cb_capacity = 100,
	music_number = 1,
	field_animal_type = 1,
	background_sprite = "level_back_riverside", next_background_sprite = "level_back_riverside",
	max_time = 405000, start_time = 345000,
	bonus_level_number = 0, award_life = 0, award_gold_coins = 0, award_photo = 0,
	award_wallpaper = 0,
	special_figure = {},
	element_respawner = {},
	bonus_respawner = {
		{ type = 1, data = { 1,   2, 4, 15000, 1, 30 } },   -- now and then a score coin
		{ type = 5, data = { 1,   3, 6, 20000, 1, 25 } },   -- now and then a box destroyer
		{ type = 6, data = { 1,   4, 7, 20000, 2, 25 } },   -- a lock now and then, at most two in view
	},
	--                13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29
	big_chain      = { 3, 3, 3, 3, 1, 1, 0, 2, 3, 1, 1, 0, 3, 3, 1, 1, 2 },
	gigantic_chain = { 1, 1, 1, 1, 3, 3, 2, 4, 3, 2, 2, 0, 1, 2, 2, 2, 3 },
}
