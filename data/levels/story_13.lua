-- Level 13: stones. Stones fall but never break in a line: a blast or a stone destroyer
-- clears them.
story_level[13] = {
	size = { 16, 14 },
	path = {   -- 27 squares
		{ 0, 3 }, { 1, 3 }, { 2, 3 }, { 3, 3 }, { 4, 3 }, { 5, 3 }, { 5, 4 },
		{ 5, 5 }, { 5, 6 }, { 5, 7 }, { 5, 8 }, { 5, 9 }, { 5, 10 }, { 6, 10 },
		{ 7, 10 }, { 8, 10 }, { 9, 10 }, { 10, 10 }, { 10, 9 }, { 10, 8 }, { 10, 7 },
		{ 10, 6 }, { 11, 6 }, { 12, 6 }, { 13, 6 }, { 14, 6 }, { 15, 6 },
	},
	predefined_element = {
		{ 5, 7, 12, 0 },   -- a stone on the trail
		{ 4, 6, 24, 0 },   -- a stone destroyer beside it
		{ 2, 4, 12, 0 },   -- a stone; nothing of the path lies below it
		{ 3, 9, 12, 0 },
		{ 8, 11, 12, 0 },
		{ 15, 7, 12, 0 },
	},
	predefined_bonus = {},
	jar = {},

	number_of_basic_elements = 4,
	element_1_sprite = "element_base_1", element_2_sprite = "element_base_2",
	element_3_sprite = "element_base_3", element_4_sprite = "element_base_4",
	element_5_sprite = "element_base_5",
	cb_capacity = 71,
	music_number = 2,
	field_animal_type = 1,
	background_sprite = "level_back_meadow", next_background_sprite = "level_back_meadow",
	max_time = 320000, start_time = 260000,
	bonus_level_number = 0, award_life = 0, award_gold_coins = 0, award_photo = 0,
	award_wallpaper = 0,
	special_figure = {},
	element_respawner = {},
	bonus_respawner = {
		{ type = 1, data = { 1,   2, 4, 15000, 1, 30 } },   -- now and then a score coin
		{ type = 3, data = { 1,   3, 6, 18000, 1, 30 } },   -- now and then a bomb
	},
	--                13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29
	big_chain      = { 3, 3, 3, 3, 1, 1, 1, 2, 1, 1, 1, 3, 3, 3, 1, 1, 2 },
	gigantic_chain = { 1, 1, 1, 1, 3, 3, 3, 4, 2, 2, 2, 4, 1, 2, 2, 2, 3 },
}
