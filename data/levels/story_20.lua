-- Level 20: the meadow's end. Everything of the chapter together, and a life for the win.
story_level[20] = {
	size = { 20, 16 },
	path = {   -- 47 squares
		{ 0, 14 }, { 1, 14 }, { 2, 14 }, { 3, 14 }, { 4, 14 }, { 5, 14 }, { 5, 13 },
		{ 5, 12 }, { 5, 11 }, { 5, 10 }, { 5, 9 }, { 5, 8 }, { 5, 7 }, { 5, 6 },
		{ 5, 5 }, { 5, 4 }, { 5, 3 }, { 6, 3 }, { 7, 3 }, { 8, 3 }, { 9, 3 },
		{ 9, 4 }, { 9, 5 }, { 9, 6 }, { 9, 7 }, { 9, 8 }, { 9, 9 }, { 9, 10 },
		{ 10, 10 }, { 11, 10 }, { 12, 10 }, { 13, 10 }, { 13, 9 }, { 13, 8 }, { 13, 7 },
		{ 13, 6 }, { 14, 6 }, { 15, 6 }, { 16, 6 }, { 17, 6 }, { 18, 6 }, { 18, 7 },
		{ 18, 8 }, { 18, 9 }, { 18, 10 }, { 18, 11 }, { 19, 11 },
	},
	predefined_element = {
		{ 5, 9, 2, 0 },   -- light boxes on the trail
		{ 9, 7, 2, 0 },
		{ 15, 6, 3, 0 },
		{ 4, 13, 3, 0 },
		{ 4, 4, 3, 0 },
		{ 9, 2, 4, 0 },
		{ 12, 9, 3, 0 },
		{ 17, 8, 3, 0 },
		{ 6, 5, 12, 0 },   -- a stone; nothing of the path lies below it
		{ 14, 10, 12, 0 },
		{ 18, 12, 12, 0 },
	},
	predefined_bonus = {},
	jar = {},

	number_of_basic_elements = 4,
	element_1_sprite = "element_base_1", element_2_sprite = "element_base_2",
	element_3_sprite = "element_base_3", element_4_sprite = "element_base_4",
	element_5_sprite = "element_base_5",
	cb_capacity = 85,
	music_number = 2,
	field_animal_type = 1,
	background_sprite = "level_back_meadow", next_background_sprite = "level_back_orchard",
	max_time = 470000, start_time = 410000,
	bonus_level_number = 0, award_life = 1, award_gold_coins = 0, award_photo = 0,
	award_wallpaper = 3,
	special_figure = {},
	element_respawner = {
		{ type = 24, data = { 1,   3, 6, 15000, 1, 35 } },   -- a stone destroyer to answer it
	},
	bonus_respawner = {
		{ type = 1, data = { 1,   2, 4, 15000, 1, 30 } },   -- now and then a score coin
		{ type = 3, data = { 1,   3, 6, 18000, 1, 30 } },   -- now and then a bomb
		{ type = 2, data = { 1,   3, 6, 20000, 1, 25 } },   -- now and then a time freeze
	},
	--                13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29
	big_chain      = { 3, 3, 3, 3, 1, 1, 1, 2, 1, 1, 1, 3, 3, 3, 1, 1, 2 },
	gigantic_chain = { 1, 1, 1, 1, 3, 3, 3, 4, 2, 2, 2, 4, 1, 2, 2, 2, 3 },
}
