-- Level 22: a jar of one colour. The second jar takes only its own colour.
story_level[22] = {
	size = { 16, 14 },
	path = {   -- 27 squares
		{ 0, 11 }, { 1, 11 }, { 2, 11 }, { 3, 11 }, { 4, 11 }, { 4, 10 }, { 4, 9 },
		{ 4, 8 }, { 4, 7 }, { 4, 6 }, { 4, 5 }, { 4, 4 }, { 5, 4 }, { 6, 4 },
		{ 7, 4 }, { 8, 4 }, { 9, 4 }, { 9, 5 }, { 9, 6 }, { 9, 7 }, { 9, 8 },
		{ 10, 8 }, { 11, 8 }, { 12, 8 }, { 13, 8 }, { 14, 8 }, { 15, 8 },
	},
	predefined_element = {},
	predefined_bonus = {},
	jar = {
		{ 6, 0, 6 },   -- any colour
		{ 17, 2, 8 },   -- the star colour, eight pieces
	},

	number_of_basic_elements = 4,
	element_1_sprite = "element_base_1", element_2_sprite = "element_base_2",
	element_3_sprite = "element_base_3", element_4_sprite = "element_base_4",
	element_5_sprite = "element_base_5",
	cb_capacity = 89,
	music_number = 3,
	field_animal_type = 1,
	background_sprite = "level_back_orchard", next_background_sprite = "level_back_orchard",
	max_time = 295000, start_time = 235000,
	bonus_level_number = 0, award_life = 0, award_gold_coins = 0, award_photo = 0,
	award_wallpaper = 0,
	special_figure = {},
	element_respawner = {},
	bonus_respawner = {
		{ type = 1, data = { 1,   2, 4, 15000, 1, 30 } },   -- now and then a score coin
		{ type = 3, data = { 1,   3, 6, 18000, 1, 30 } },   -- now and then a bomb
	},
	--                13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29
	big_chain      = { 3, 3, 3, 3, 1, 1, 0, 2, 0, 1, 1, 0, 4, 3, 1, 1, 2 },
	gigantic_chain = { 1, 1, 1, 1, 3, 3, 2, 4, 0, 2, 2, 0, 1, 2, 2, 2, 3 },
}
