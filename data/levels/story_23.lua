-- Level 23: two jars and boxes. Two jars and light boxes beside the trail.
story_level[23] = {
	size = { 18, 14 },
	path = {   -- 35 squares
		{ 0, 3 }, { 1, 3 }, { 2, 3 }, { 3, 3 }, { 4, 3 }, { 4, 4 }, { 4, 5 },
		{ 4, 6 }, { 4, 7 }, { 4, 8 }, { 4, 9 }, { 4, 10 }, { 4, 11 }, { 5, 11 },
		{ 6, 11 }, { 7, 11 }, { 8, 11 }, { 9, 11 }, { 9, 10 }, { 9, 9 }, { 9, 8 },
		{ 9, 7 }, { 9, 6 }, { 10, 6 }, { 11, 6 }, { 12, 6 }, { 13, 6 }, { 14, 6 },
		{ 14, 7 }, { 14, 8 }, { 14, 9 }, { 14, 10 }, { 15, 10 }, { 16, 10 }, { 17, 10 },
	},
	predefined_element = {
		{ 3, 4, 2, 0 },
		{ 7, 10, 2, 0 },
		{ 8, 7, 2, 0 },
		{ 13, 9, 2, 0 },
	},
	predefined_bonus = {},
	jar = {
		{ 10, 1, 8 },   -- the heart colour
		{ 25, 3, 8 },   -- the leaf colour
	},

	number_of_basic_elements = 4,
	element_1_sprite = "element_base_1", element_2_sprite = "element_base_2",
	element_3_sprite = "element_base_3", element_4_sprite = "element_base_4",
	element_5_sprite = "element_base_5",
	cb_capacity = 91,
	music_number = 3,
	field_animal_type = 1,
	background_sprite = "level_back_orchard", next_background_sprite = "level_back_orchard",
	max_time = 345000, start_time = 285000,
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
