-- Level 12: strong boxes. Boxes of strength 2 need two lines beside them; the path opener
-- helper wakes.
story_level[12] = {
	size = { 16, 14 },
	path = {   -- 31 squares
		{ 0, 10 }, { 1, 10 }, { 2, 10 }, { 3, 10 }, { 3, 9 }, { 3, 8 }, { 3, 7 },
		{ 3, 6 }, { 3, 5 }, { 3, 4 }, { 3, 3 }, { 4, 3 }, { 5, 3 }, { 6, 3 },
		{ 7, 3 }, { 8, 3 }, { 9, 3 }, { 9, 4 }, { 9, 5 }, { 9, 6 }, { 9, 7 },
		{ 9, 8 }, { 10, 8 }, { 11, 8 }, { 12, 8 }, { 12, 7 }, { 12, 6 }, { 12, 5 },
		{ 13, 5 }, { 14, 5 }, { 15, 5 },
	},
	predefined_element = {
		{ 2, 9, 3, 0 },   -- a box of strength 2
		{ 3, 2, 3, 0 },
		{ 9, 2, 3, 0 },
		{ 10, 7, 3, 0 },
		{ 12, 4, 3, 0 },
		{ 6, 3, 2, 0 },   -- a light box on the trail
	},
	predefined_bonus = {},
	jar = {},

	number_of_basic_elements = 4,
	element_1_sprite = "element_base_1", element_2_sprite = "element_base_2",
	element_3_sprite = "element_base_3", element_4_sprite = "element_base_4",
	element_5_sprite = "element_base_5",
	cb_capacity = 69,
	music_number = 2,
	field_animal_type = 1,
	background_sprite = "level_back_meadow", next_background_sprite = "level_back_meadow",
	max_time = 330000, start_time = 270000,
	bonus_level_number = 0, award_life = 0, award_gold_coins = 0, award_photo = 0,
	award_wallpaper = 0,
	special_figure = {},
	element_respawner = {},
	bonus_respawner = {
		{ type = 1, data = { 1,   2, 4, 15000, 1, 30 } },   -- now and then a score coin
		{ type = 3, data = { 1,   3, 6, 18000, 1, 30 } },   -- now and then a bomb
	},
	--                13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29
	big_chain      = { 3, 3, 3, 3, 1, 1, 0, 2, 3, 1, 1, 0, 3, 3, 1, 1, 2 },
	gigantic_chain = { 1, 1, 1, 1, 3, 3, 2, 4, 3, 2, 2, 0, 1, 2, 2, 2, 3 },
}
