-- Level 19: strong boxes on the trail. Boxes of strength 2 stand on the trail; bombs help.
story_level[19] = {
	size = { 20, 16 },
	path = {   -- 40 squares
		{ 0, 8 }, { 1, 8 }, { 2, 8 }, { 3, 8 }, { 4, 8 }, { 4, 7 }, { 4, 6 },
		{ 4, 5 }, { 4, 4 }, { 4, 3 }, { 5, 3 }, { 6, 3 }, { 7, 3 }, { 8, 3 },
		{ 9, 3 }, { 10, 3 }, { 10, 4 }, { 10, 5 }, { 10, 6 }, { 10, 7 }, { 10, 8 },
		{ 10, 9 }, { 10, 10 }, { 10, 11 }, { 10, 12 }, { 11, 12 }, { 12, 12 }, { 13, 12 },
		{ 14, 12 }, { 15, 12 }, { 15, 11 }, { 15, 10 }, { 15, 9 }, { 15, 8 }, { 15, 7 },
		{ 15, 6 }, { 16, 6 }, { 17, 6 }, { 18, 6 }, { 19, 6 },
	},
	predefined_element = {
		{ 4, 4, 3, 0 },   -- a box of strength 2 on the trail
		{ 10, 6, 3, 0 },
		{ 15, 12, 3, 0 },
		{ 4, 9, 2, 0 },
		{ 8, 2, 2, 0 },
		{ 9, 11, 2, 0 },
		{ 15, 5, 2, 0 },
	},
	predefined_bonus = {},
	jar = {},

	number_of_basic_elements = 4,
	element_1_sprite = "element_base_1", element_2_sprite = "element_base_2",
	element_3_sprite = "element_base_3", element_4_sprite = "element_base_4",
	element_5_sprite = "element_base_5",
	cb_capacity = 83,
	music_number = 2,
	field_animal_type = 1,
	background_sprite = "level_back_meadow", next_background_sprite = "level_back_meadow",
	max_time = 410000, start_time = 350000,
	bonus_level_number = 0, award_life = 0, award_gold_coins = 0, award_photo = 0,
	award_wallpaper = 0,
	special_figure = {},
	element_respawner = {},
	bonus_respawner = {
		{ type = 1, data = { 1,   2, 4, 15000, 1, 30 } },   -- now and then a score coin
		{ type = 3, data = { 1,   3, 6, 18000, 1, 30 } },   -- now and then a bomb
		{ type = 5, data = { 1,   3, 6, 20000, 1, 25 } },   -- now and then a box destroyer
	},
	--                13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29
	big_chain      = { 3, 3, 3, 3, 1, 1, 0, 2, 3, 1, 1, 0, 3, 3, 1, 1, 2 },
	gigantic_chain = { 1, 1, 1, 1, 3, 3, 2, 4, 3, 2, 2, 0, 1, 2, 2, 2, 3 },
}
