-- Level 9: emeralds. Emeralds join a line of any colour; long lines leave bonus squares; the
-- path revealer wakes.
story_level[9] = {
	size = { 15, 13 },
	path = {   -- 28 squares
		{ 0, 2 }, { 1, 2 }, { 2, 2 }, { 3, 2 }, { 4, 2 }, { 5, 2 }, { 6, 2 },
		{ 6, 3 }, { 6, 4 }, { 6, 5 }, { 6, 6 }, { 6, 7 }, { 6, 8 }, { 6, 9 },
		{ 6, 10 }, { 7, 10 }, { 8, 10 }, { 9, 10 }, { 10, 10 }, { 10, 9 }, { 10, 8 },
		{ 10, 7 }, { 10, 6 }, { 10, 5 }, { 11, 5 }, { 12, 5 }, { 13, 5 }, { 14, 5 },
	},
	predefined_element = {
		{ 7, 4, 8, 0 },   -- an emerald
		{ 8, 2, 8, 0 },
		{ 10, 4, 8, 0 },
		{ 4, 5, 8, 0 },
		{ 12, 10, 8, 0 },
		{ 5, 8, 2, 0 },
		{ 9, 8, 2, 0 },
	},
	predefined_bonus = {},
	jar = {},

	number_of_basic_elements = 4,
	element_1_sprite = "element_base_1", element_2_sprite = "element_base_2",
	element_3_sprite = "element_base_3", element_4_sprite = "element_base_4",
	element_5_sprite = "element_base_5",
	cb_capacity = 60,
	music_number = 1,
	field_animal_type = 1,
	background_sprite = "level_back_garden", next_background_sprite = "level_back_garden",
	max_time = 320000, start_time = 260000,
	bonus_level_number = 0, award_life = 0, award_gold_coins = 0, award_photo = 0,
	award_wallpaper = 0,
	special_figure = {},
	element_respawner = {},
	bonus_respawner = {
		{ type = 1, data = { 1,   2, 4, 15000, 1, 30 } },   -- now and then a score coin
		{ type = 4, data = { 1,   4, 8, 30000, 1, 20 } },   -- now and then a path revealer
	},
	--                13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29
	big_chain      = { 3, 3, 3, 3, 1, 1, 0, 2, 0, 1, 1, 0, 4, 3, 1, 1, 2 },
	gigantic_chain = { 1, 1, 1, 1, 3, 3, 2, 4, 0, 2, 2, 0, 1, 2, 2, 2, 3 },
}
