-- Level 3: long lines. The view follows the pet right and down; long lines blast round their
-- end; the shuffle helper wakes.
story_level[3] = {
	size = { 14, 10 },
	path = {   -- 22 squares
		{ 0, 2 }, { 1, 2 }, { 2, 2 }, { 3, 2 }, { 4, 2 }, { 5, 2 }, { 5, 3 },
		{ 5, 4 }, { 5, 5 }, { 5, 6 }, { 5, 7 }, { 6, 7 }, { 7, 7 }, { 8, 7 },
		{ 9, 7 }, { 10, 7 }, { 10, 6 }, { 10, 5 }, { 10, 4 }, { 11, 4 }, { 12, 4 },
		{ 13, 4 },
	},
	predefined_element = {},
	predefined_bonus = {},
	jar = {},

	number_of_basic_elements = 3,
	element_1_sprite = "element_base_1", element_2_sprite = "element_base_2",
	element_3_sprite = "element_base_3", element_4_sprite = "element_base_4",
	element_5_sprite = "element_base_5",
	cb_capacity = 50,
	music_number = 1,
	field_animal_type = 1,
	background_sprite = "level_back_garden", next_background_sprite = "level_back_garden",
	max_time = 225000, start_time = 165000,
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
