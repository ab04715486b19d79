-- Level 28: boxes, stones and a jar. Strong boxes and stones round a jar.
story_level[28] = {
	size = { 20, 18 },
	path = {   -- 45 squares
		{ 0, 4 }, { 1, 4 }, { 2, 4 }, { 3, 4 }, { 4, 4 }, { 5, 4 }, { 5, 5 },
		{ 5, 6 }, { 5, 7 }, { 5, 8 }, { 5, 9 }, { 5, 10 }, { 5, 11 }, { 5, 12 },
		{ 5, 13 }, { 5, 14 }, { 6, 14 }, { 7, 14 }, { 8, 14 }, { 9, 14 }, { 10, 14 },
		{ 10, 13 }, { 10, 12 }, { 10, 11 }, { 10, 10 }, { 10, 9 }, { 10, 8 }, { 10, 7 },
		{ 11, 7 }, { 12, 7 }, { 13, 7 }, { 14, 7 }, { 15, 7 }, { 15, 8 }, { 15, 9 },
		{ 15, 10 }, { 15, 11 }, { 15, 12 }, { 15, 13 }, { 15, 14 }, { 15, 15 }, { 16, 15 },
		{ 17, 15 }, { 18, 15 }, { 19, 15 },
	},
	predefined_element = {
		{ 4, 5, 3, 0 },
		{ 4, 12, 3, 0 },
		{ 10, 6, 3, 0 },
		{ 14, 11, 3, 0 },
		{ 8, 14, 2, 0 },   -- a light box on the trail
		{ 11, 9, 12, 0 },   -- a stone; nothing of the path lies below it
		{ 12, 12, 12, 0 },
		{ 9, 16, 12, 0 },
	},
	predefined_bonus = {},
	jar = {
		{ 22, 0, 10 },
	},

	number_of_basic_elements = 4,
	element_1_sprite = "element_base_1", element_2_sprite = "element_base_2",
	element_3_sprite = "element_base_3", element_4_sprite = "element_base_4",
	element_5_sprite = "element_base_5",
	cb_capacity = 100,
	music_number = 3,
	field_animal_type = 1,
	background_sprite = "level_back_orchard", next_background_sprite = "level_back_orchard",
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
	},
	--                13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29
	big_chain      = { 3, 3, 3, 3, 1, 1, 1, 2, 1, 1, 1, 3, 3, 3, 1, 1, 2 },
	gigantic_chain = { 1, 1, 1, 1, 3, 3, 3, 4, 2, 2, 2, 4, 1, 2, 2, 2, 3 },
}
