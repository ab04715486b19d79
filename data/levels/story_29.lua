-- Level 29: three jars. Three jars and a hedge of grass; the helpers earn their keep.
story_level[29] = {
	size = { 20, 18 },
	path = {   -- 45 squares
		{ 0, 15 }, { 1, 15 }, { 2, 15 }, { 3, 15 }, { 3, 14 }, { 3, 13 }, { 3, 12 },
		{ 3, 11 }, { 3, 10 }, { 3, 9 }, { 3, 8 }, { 3, 7 }, { 3, 6 }, { 3, 5 },
		{ 3, 4 }, { 4, 4 }, { 5, 4 }, { 6, 4 }, { 7, 4 }, { 8, 4 }, { 9, 4 },
		{ 9, 5 }, { 9, 6 }, { 9, 7 }, { 9, 8 }, { 9, 9 }, { 9, 10 }, { 9, 11 },
		{ 9, 12 }, { 10, 12 }, { 11, 12 }, { 12, 12 }, { 13, 12 }, { 14, 12 }, { 14, 11 },
		{ 14, 10 }, { 14, 9 }, { 14, 8 }, { 14, 7 }, { 14, 6 }, { 15, 6 }, { 16, 6 },
		{ 17, 6 }, { 18, 6 }, { 19, 6 },
	},
	predefined_element = {
		{ 11, 0, 11, 0 },   -- a hedge of grass
		{ 11, 1, 11, 0 },
		{ 11, 2, 11, 0 },
		{ 11, 3, 11, 0 },
		{ 11, 4, 11, 0 },
		{ 11, 5, 11, 0 },
		{ 11, 6, 11, 0 },
		{ 11, 7, 11, 0 },
		{ 11, 8, 11, 0 },
		{ 11, 9, 11, 0 },
		{ 12, 0, 11, 0 },
		{ 12, 1, 11, 0 },
		{ 12, 2, 11, 0 },
		{ 12, 3, 11, 0 },
		{ 12, 4, 11, 0 },
		{ 12, 5, 11, 0 },
		{ 12, 6, 11, 0 },
		{ 12, 7, 11, 0 },
		{ 12, 8, 11, 0 },
		{ 12, 9, 11, 0 },
		{ 13, 0, 11, 0 },
		{ 13, 1, 11, 0 },
		{ 13, 2, 11, 0 },
		{ 13, 3, 11, 0 },
		{ 13, 4, 11, 0 },
		{ 13, 5, 11, 0 },
	},
	predefined_bonus = {},
	jar = {
		{ 9, 0, 8 },
		{ 22, 1, 10 },
		{ 35, 4, 10 },
	},

	number_of_basic_elements = 4,
	element_1_sprite = "element_base_1", element_2_sprite = "element_base_2",
	element_3_sprite = "element_base_3", element_4_sprite = "element_base_4",
	element_5_sprite = "element_base_5",
	cb_capacity = 100,
	music_number = 3,
	field_animal_type = 1,
	background_sprite = "level_back_orchard", next_background_sprite = "level_back_orchard",
	max_time = 415000, start_time = 355000,
	bonus_level_number = 0, award_life = 0, award_gold_coins = 0, award_photo = 0,
	award_wallpaper = 0,
	special_figure = {},
	element_respawner = {},
	bonus_respawner = {
		{ type = 1, data = { 1,   2, 4, 15000, 1, 30 } },   -- now and then a score coin
		{ type = 3, data = { 1,   3, 6, 18000, 1, 30 } },   -- now and then a bomb
		{ type = 2, data = { 1,   3, 6, 20000, 1, 25 } },   -- now and then a time freeze
	},
	--                13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29
	big_chain      = { 3, 3, 3, 3, 1, 1, 0, 2, 0, 1, 1, 0, 4, 3, 1, 1, 2 },
	gigantic_chain = { 1, 1, 1, 1, 3, 3, 2, 4, 0, 2, 2, 0, 1, 2, 2, 2, 3 },
}
