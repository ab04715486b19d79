-- Level 49: nearly at the top. Five colours, stones, strong boxes, grass and jars.
story_level[49] = {
	size = { 24, 22 },
	path = {   -- 60 squares
		{ 0, 18 }, { 1, 18 }, { 2, 18 }, { 3, 18 }, { 4, 18 }, { 4, 17 }, { 4, 16 },
		{ 4, 15 }, { 4, 14 }, { 4, 13 }, { 4, 12 }, { 4, 11 }, { 4, 10 }, { 4, 9 },
		{ 4, 8 }, { 4, 7 }, { 4, 6 }, { 4, 5 }, { 4, 4 }, { 5, 4 }, { 6, 4 },
		{ 7, 4 }, { 8, 4 }, { 9, 4 }, { 10, 4 }, { 10, 5 }, { 10, 6 }, { 10, 7 },
		{ 10, 8 }, { 10, 9 }, { 10, 10 }, { 10, 11 }, { 10, 12 }, { 10, 13 }, { 10, 14 },
		{ 10, 15 }, { 10, 16 }, { 11, 16 }, { 12, 16 }, { 13, 16 }, { 14, 16 }, { 15, 16 },
		{ 16, 16 }, { 16, 15 }, { 16, 14 }, { 16, 13 }, { 16, 12 }, { 16, 11 }, { 16, 10 },
		{ 16, 9 }, { 16, 8 }, { 16, 7 }, { 16, 6 }, { 17, 6 }, { 18, 6 }, { 19, 6 },
		{ 20, 6 }, { 21, 6 }, { 22, 6 }, { 23, 6 },
	},
	predefined_element = {
		{ 3, 15, 3, 0 },
		{ 9, 6, 3, 0 },
		{ 9, 13, 3, 0 },
		{ 16, 5, 3, 0 },
		{ 6, 10, 12, 0 },   -- a stone; nothing of the path lies below it
		{ 18, 15, 12, 0 },
		{ 17, 11, 12, 0 },
		{ 11, 0, 11, 0 },   -- grass on the crest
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
		{ 15, 0, 11, 0 },
		{ 15, 1, 11, 0 },
		{ 15, 2, 11, 0 },
	},
	predefined_bonus = {},
	jar = {
		{ 12, 0, 10 },
		{ 40, 0, 12 },
	},

	number_of_basic_elements = 5,
	element_1_sprite = "element_base_1", element_2_sprite = "element_base_2",
	element_3_sprite = "element_base_3", element_4_sprite = "element_base_4",
	element_5_sprite = "element_base_5",
	cb_capacity = 100,
	music_number = 2,
	field_animal_type = 1,
	background_sprite = "level_back_hills", next_background_sprite = "level_back_hills",
	max_time = 530000, start_time = 470000,
	bonus_level_number = 0, award_life = 0, award_gold_coins = 0, award_photo = 0,
	award_wallpaper = 0,
	special_figure = {},
	element_respawner = {
		{ type = 24, data = { 1,   3, 6, 15000, 1, 35 } },   -- a stone destroyer to answer it
	},
	bonus_respawner = {
		{ type = 1, data = { 1,   2, 4, 15000, 1, 30 } },   -- now and then a score coin
		{ type = 3, data = { 1,   3, 6, 18000, 1, 30 } },   -- now and then a bomb
		{ type = 2, data = { 1,   3, 6, 20000, 1, 25 } },   -- now and then a time freeze
		{ type = 5, data = { 1,   3, 6, 20000, 1, 25 } },   -- now and then a box destroyer
	},
	--                13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29
	big_chain      = { 3, 3, 3, 3, 1, 1, 1, 2, 1, 1, 1, 3, 3, 3, 1, 1, 2 },
	gigantic_chain = { 1, 1, 1, 1, 3, 3, 3, 4, 2, 2, 2, 4, 1, 2, 2, 2, 3 },
}
