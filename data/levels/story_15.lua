-- Level 15: the strongest boxes. Boxes of strength 3 guard the trail; a box destroyer breaks
-- every box in view.
story_level[15] = {
	size = { 16, 14 },
	path = {   -- 30 squares
		{ 0, 12 }, { 1, 12 }, { 2, 12 }, { 3, 12 }, { 4, 12 }, { 4, 11 }, { 4, 10 },
		{ 4, 9 }, { 4, 8 }, { 4, 7 }, { 4, 6 }, { 4, 5 }, { 4, 4 }, { 4, 3 },
		{ 5, 3 }, { 6, 3 }, { 7, 3 }, { 8, 3 }, { 9, 3 }, { 9, 4 }, { 9, 5 },
		{ 9, 6 }, { 9, 7 }, { 9, 8 }, { 10, 8 }, { 11, 8 }, { 12, 8 }, { 13, 8 },
		{ 14, 8 }, { 15, 8 },
	},
	predefined_element = {
		{ 3, 11, 4, 0 },   -- a box of strength 3
		{ 3, 5, 4, 0 },
		{ 8, 2, 4, 0 },
		{ 9, 9, 4, 0 },
		{ 5, 3, 3, 0 },   -- a box of strength 2 on the trail
		{ 3, 8, 21, 0 },   -- a box destroyer
	},
	predefined_bonus = {},
	jar = {},

	number_of_basic_elements = 4,
	element_1_sprite = "element_base_1", element_2_sprite = "element_base_2",
	element_3_sprite = "element_base_3", element_4_sprite = "element_base_4",
	element_5_sprite = "element_base_5",
	cb_capacity = 75,
	music_number = 2,
	field_animal_type = 1,
	background_sprite = "level_back_meadow", next_background_sprite = "level_back_meadow",
	max_time = 335000, start_time = 275000,
	bonus_level_number = 0, award_life = 0, award_gold_coins = 0, award_photo = 0,
	award_wallpaper = 0,
	special_figure = {},
	element_respawner = {},
	bonus_respawner = {
		{ type = 1, data = { 1,   2, 4, 15000, 1, 30 } },   -- now and then a score coin
		{ type = 5, data = { 1,   3, 6, 20000, 1, 25 } },   -- now and then a box destroyer
	},
	--                13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29
	big_chain      = { 3, 3, 3, 3, 1, 1, 0, 2, 3, 1, 1, 0, 3, 3, 1, 1, 2 },
	gigantic_chain = { 1, 1, 1, 1, 3, 3, 2, 4, 3, 2, 2, 0, 1, 2, 2, 2, 3 },
}
