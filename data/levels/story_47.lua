-- Level 47: the hidden hilltop path. A long winding trail; the path revealer shows the way.
story_level[47] = {
	size = { 24, 20 },
	path = {   -- 64 squares
		{ 0, 10 }, { 1, 10 }, { 2, 10 }, { 3, 10 }, { 3, 9 }, { 3, 8 }, { 3, 7 },
		{ 3, 6 }, { 3, 5 }, { 3, 4 }, { 3, 3 }, { 4, 3 }, { 5, 3 }, { 6, 3 },
		{ 7, 3 }, { 8, 3 }, { 8, 4 }, { 8, 5 }, { 8, 6 }, { 8, 7 }, { 8, 8 },
		{ 8, 9 }, { 8, 10 }, { 8, 11 }, { 8, 12 }, { 8, 13 }, { 8, 14 }, { 8, 15 },
		{ 8, 16 }, { 9, 16 }, { 10, 16 }, { 11, 16 }, { 12, 16 }, { 13, 16 }, { 13, 15 },
		{ 13, 14 }, { 13, 13 }, { 13, 12 }, { 13, 11 }, { 13, 10 }, { 13, 9 }, { 13, 8 },
		{ 13, 7 }, { 13, 6 }, { 13, 5 }, { 13, 4 }, { 14, 4 }, { 15, 4 }, { 16, 4 },
		{ 17, 4 }, { 18, 4 }, { 18, 5 }, { 18, 6 }, { 18, 7 }, { 18, 8 }, { 18, 9 },
		{ 18, 10 }, { 18, 11 }, { 18, 12 }, { 19, 12 }, { 20, 12 }, { 21, 12 }, { 22, 12 },
		{ 23, 12 },
	},
	predefined_element = {
		{ 2, 5, 3, 0 },
		{ 7, 10, 3, 0 },
		{ 12, 13, 3, 0 },
		{ 18, 3, 3, 0 },
	},
	predefined_bonus = {
		{ 8, 3, 6 },
		{ 13, 5, 6 },
	},
	jar = {
		{ 30, 0, 10 },
	},

	number_of_basic_elements = 4,
	element_1_sprite = "element_base_1", element_2_sprite = "element_base_2",
	element_3_sprite = "element_base_3", element_4_sprite = "element_base_4",
	element_5_sprite = "element_base_5",
	cb_capacity = 100,
	music_number = 2,
	field_animal_type = 1,
	background_sprite = "level_back_hills", next_background_sprite = "level_back_hills",
	max_time = 530000, start_time = 470000,
	bonus_level_number = 0, award_life = 0, award_gold_coins = 0, award_photo = 0,
	award_wallpaper = 0,
	special_figure = {},
	element_respawner = {},
	bonus_respawner = {
		{ type = 1, data = { 1,   2, 4, 15000, 1, 30 } },   -- now and then a score coin
		{ type = 4, data = { 1,   4, 8, 30000, 1, 20 } },   -- now and then a path revealer
		{ type = 3, data = { 1,   3, 6, 18000, 1, 30 } },   -- now and then a bomb
		{ type = 2, data = { 1,   3, 6, 20000, 1, 25 } },   -- now and then a time freeze
	},
	--                13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29
	big_chain      = { 3, 3, 3, 3, 1, 1, 0, 2, 3, 1, 1, 0, 3, 3, 1, 1, 2 },
	gigantic_chain = { 1, 1, 1, 1, 3, 3, 2, 4, 3, 2, 2, 0, 1, 2, 2, 2, 3 },
}
