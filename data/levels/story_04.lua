-- Level 4: a fourth colour. Four colours from here on; the view scrolls up and right.
story_level[4] = {
	size = { 12, 12 },
	path = {   -- 21 squares
		{ 0, 9 }, { 1, 9 }, { 2, 9 }, { 3, 9 }, { 4, 9 }, { 4, 8 }, { 4, 7 },
		{ 4, 6 }, { 4, 5 }, { 4, 4 }, { 4, 3 }, { 5, 3 }, { 6, 3 }, { 7, 3 },
		{ 8, 3 }, { 8, 4 }, { 8, 5 }, { 8, 6 }, { 9, 6 }, { 10, 6 }, { 11, 6 },
	},
	predefined_element = {},
	predefined_bonus = {},
	jar = {},

	number_of_basic_elements = 4,
	element_1_sprite = "element_base_1", element_2_sprite = "element_base_2",
	element_3_sprite = "element_base_3", element_4_sprite = "element_base_4",
	element_5_sprite = "element_base_5",
	cb_capacity = 55,
	music_number = 1,
	field_animal_type = 1,
	background_sprite = "level_back_garden", next_background_sprite = "level_back_garden",
	max_time = 275000, start_time = 215000,
	bonus_level_number = 0, award_life = 0, award_gold_coins = 0, award_photo = 0,
	award_wallpaper = 0,
	special_figure = {},
	element_respawner = {},
	bonus_respawner = {
		{ type = 1, data = { 1,   2, 4, 15000, 1, 30 } },   -- now and then a score coin
	},
	--                13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29
	big_chain      = { 3, 3, 3, 3, 1, 1, 0, 2, 0, 1, 1, 0, 4, 3, 1, 1, 2 },
	gigantic_chain = { 1, 1, 1, 1, 3, 3, 2, 4, 0, 2, 2, 0, 1, 2, 2, 2, 3 },
}
