-- Level 32: locks on the trail. Locks sit on the trail: break them, then open the squares
-- under them.
story_level[32] = {
	size = { 18, 14 },
	path = {   -- 30 squares
		{ 0, 10 }, { 1, 10 }, { 2, 10 }, { 3, 10 }, { 4, 10 }, { 4, 9 }, { 4, 8 },
		{ 4, 7 }, { 4, 6 }, { 4, 5 }, { 4, 4 }, { 4, 3 }, { 5, 3 }, { 6, 3 },
		{ 7, 3 }, { 8, 3 }, { 9, 3 }, { 10, 3 }, { 10, 4 }, { 10, 5 }, { 10, 6 },
		{ 10, 7 }, { 10, 8 }, { 11, 8 }, { 12, 8 }, { 13, 8 }, { 14, 8 }, { 15, 8 },
		{ 16, 8 }, { 17, 8 },
	},
	predefined_element = {},
	predefined_bonus = {
		{ 4, 9, 6 },   -- a lock on the trail
		{ 5, 3, 6 },
		{ 10, 5, 6 },
		{ 14, 8, 6 },
		{ 3, 5, 6 },
		{ 10, 9, 6 },
	},
	jar = {},

	number_of_basic_elements = 4,
	element_1_sprite = "element_base_1", element_2_sprite = "element_base_2",
	element_3_sprite = "element_base_3", element_4_sprite = "element_base_4",
	element_5_sprite = "element_base_5",
	cb_capacity = 100,
	music_number = 2,
	field_animal_type = 1,
	background_sprite = "level_back_riverside", next_background_sprite = "level_back_riverside",
	max_time = 310000, start_time = 250000,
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
