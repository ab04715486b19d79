-- Level 10: the garden gate. The chapter's last walk: boxes on and beside the trail,
-- emeralds, a life for the win.
story_level[10] = {
	size = { 16, 14 },
	path = {   -- 34 squares
		{ 0, 11 }, { 1, 11 }, { 2, 11 }, { 3, 11 }, { 4, 11 }, { 4, 10 }, { 4, 9 },
		{ 4, 8 }, { 4, 7 }, { 4, 6 }, { 4, 5 }, { 4, 4 }, { 4, 3 }, { 5, 3 },
		{ 6, 3 }, { 7, 3 }, { 8, 3 }, { 9, 3 }, { 9, 4 }, { 9, 5 }, { 9, 6 },
		{ 9, 7 }, { 9, 8 }, { 9, 9 }, { 10, 9 }, { 11, 9 }, { 12, 9 }, { 12, 8 },
		{ 12, 7 }, { 12, 6 }, { 12, 5 }, { 13, 5 }, { 14, 5 }, { 15, 5 },
	},
	predefined_element = {
		{ 4, 8, 2, 0 },   -- boxes on the trail
		{ 8, 3, 2, 0 },
		{ 12, 9, 2, 0 },
		{ 3, 10, 2, 0 },
		{ 4, 2, 2, 0 },
		{ 8, 6, 2, 0 },
		{ 10, 8, 2, 0 },
		{ 12, 4, 2, 0 },
		{ 2, 3, 8, 0 },   -- emeralds
		{ 14, 7, 8, 0 },
		{ 11, 5, 8, 0 },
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
	background_sprite = "level_back_garden", next_background_sprite = "level_back_meadow",
	max_time = 375000, start_time = 315000,
	bonus_level_number = 0, award_life = 1, award_gold_coins = 0, award_photo = 0,
	award_wallpaper = 2,
	special_figure = {},
	element_respawner = {},
	bonus_respawner = {
		{ type = 1, data = { 1,   2, 4, 15000, 1, 30 } },   -- now and then a score coin
		{ type = 2, data = { 1,   3, 6, 20000, 1, 25 } },   -- now and then a time freeze
	},
	--                13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29
	big_chain      = { 3, 3, 3, 3, 1, 1, 0, 2, 3, 1, 1, 0, 3, 3, 1, 1, 2 },
	gigantic_chain = { 1, 1, 1, 1, 3, 3, 2, 4, 3, 2, 2, 0, 1, 2, 2, 2, 3 },
}
