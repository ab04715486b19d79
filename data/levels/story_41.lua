-- Level 41: boxes that come back. Light boxes keep coming in waves; break them as they
-- appear.
story_level[41] = {
	size = { 20, 16 },
	path = {   -- 39 squares
		{ 0, 8 }, { 1, 8 }, { 2, 8 }, { 3, 8 }, { 4, 8 }, { 5, 8 }, { 5, 7 },
		{ 5, 6 }, { 5, 5 }, { 5, 4 }, { 5, 3 }, { 6, 3 }, { 7, 3 }, { 8, 3 },
		{ 9, 3 }, { 10, 3 }, { 10, 4 }, { 10, 5 }, { 10, 6 }, { 10, 7 }, { 10, 8 },
		{ 10, 9 }, { 10, 10 }, { 10, 11 }, { 11, 11 }, { 12, 11 }, { 13, 11 }, { 14, 11 },
		{ 15, 11 }, { 15, 10 }, { 15, 9 }, { 15, 8 }, { 15, 7 }, { 15, 6 }, { 15, 5 },
		{ 16, 5 }, { 17, 5 }, { 18, 5 }, { 19, 5 },
	},
	predefined_element = {},
	predefined_bonus = {},
	jar = {},

	number_of_basic_elements = 4,
	element_1_sprite = "element_base_1", element_2_sprite = "element_base_2",
	element_3_sprite = "element_base_3", element_4_sprite = "element_base_4",
	element_5_sprite = "element_base_5",
	cb_capacity = 100,
	music_number = 2,
	field_animal_type = 1,
	background_sprite = "level_back_hills", next_background_sprite = "level_back_hills",
	max_time = 365000, start_time = 305000,
	bonus_level_number = 0, award_life = 0, award_gold_coins = 0, award_photo = 0,
	award_wallpaper = 0,
	special_figure = {},
	element_respawner = {
		{ type = 2, data = { 2,   3, 6, 15000, 2, 30,   2, 4, 20000, 0, 0 } },   -- light boxes in waves, then a rest
	},
	bonus_respawner = {
		{ type = 1, data = { 1,   2, 4, 15000, 1, 30 } },   -- now and then a score coin
		{ type = 5, data = { 1,   3, 6, 20000, 1, 25 } },   -- now and then a box destroyer
	},
	--                13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29
	big_chain      = { 3, 3, 3, 3, 1, 1, 0, 2, 3, 1, 1, 0, 3, 3, 1, 1, 2 },
	gigantic_chain = { 1, 1, 1, 1, 3, 3, 2, 4, 3, 2, 2, 0, 1, 2, 2, 2, 3 },
}
