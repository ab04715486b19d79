-- Level 34: locks and boxes. Locks and strong boxes share the trail.
story_level[34] = {
	size = { 20, 16 },
	path = {   -- 41 squares
		{ 0, 12 }, { 1, 12 }, { 2, 12 }, { 3, 12 }, { 3, 11 }, { 3, 10 }, { 3, 9 },
		{ 3, 8 }, { 3, 7 }, { 3, 6 }, { 3, 5 }, { 3, 4 }, { 4, 4 }, { 5, 4 },
		{ 6, 4 }, { 7, 4 }, { 8, 4 }, { 9, 4 }, { 9, 5 }, { 9, 6 }, { 9, 7 },
		{ 9, 8 }, { 9, 9 }, { 9, 10 }, { 10, 10 }, { 11, 10 }, { 12, 10 }, { 13, 10 },
		{ 14, 10 }, { 14, 9 }, { 14, 8 }, { 14, 7 }, { 14, 6 }, { 14, 5 }, { 14, 4 },
		{ 14, 3 }, { 15, 3 }, { 16, 3 }, { 17, 3 }, { 18, 3 }, { 19, 3 },
	},
	predefined_element = {
		{ 2, 5, 3, 0 },
		{ 9, 11, 3, 0 },
		{ 15, 2, 3, 0 },
	},
	predefined_bonus = {
		{ 3, 9, 6 },
		{ 9, 5, 6 },
		{ 14, 8, 6 },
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
	max_time = 385000, start_time = 325000,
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
