-- Level 50: the final door. The biggest field and the longest trail: every obstacle once
-- more, and home.
story_level[50] = {
	size = { 25, 25 },
	path = {   -- 79 squares
		{ 0, 21 }, { 1, 21 }, { 2, 21 }, { 3, 21 }, { 4, 21 }, { 4, 20 }, { 4, 19 },
		{ 4, 18 }, { 4, 17 }, { 4, 16 }, { 4, 15 }, { 4, 14 }, { 4, 13 }, { 4, 12 },
		{ 4, 11 }, { 4, 10 }, { 4, 9 }, { 4, 8 }, { 4, 7 }, { 4, 6 }, { 4, 5 },
		{ 4, 4 }, { 5, 4 }, { 6, 4 }, { 7, 4 }, { 8, 4 }, { 9, 4 }, { 10, 4 },
		{ 10, 5 }, { 10, 6 }, { 10, 7 }, { 10, 8 }, { 10, 9 }, { 10, 10 }, { 10, 11 },
		{ 10, 12 }, { 10, 13 }, { 10, 14 }, { 10, 15 }, { 10, 16 }, { 10, 17 }, { 10, 18 },
		{ 11, 18 }, { 12, 18 }, { 13, 18 }, { 14, 18 }, { 15, 18 }, { 15, 17 }, { 15, 16 },
		{ 15, 15 }, { 15, 14 }, { 15, 13 }, { 15, 12 }, { 15, 11 }, { 15, 10 }, { 15, 9 },
		{ 15, 8 }, { 16, 8 }, { 17, 8 }, { 18, 8 }, { 19, 8 }, { 20, 8 }, { 20, 9 },
		{ 20, 10 }, { 20, 11 }, { 20, 12 }, { 20, 13 }, { 20, 14 }, { 20, 15 }, { 20, 16 },
		{ 20, 17 }, { 20, 18 }, { 20, 19 }, { 20, 20 }, { 20, 21 }, { 21, 21 }, { 22, 21 },
		{ 23, 21 }, { 24, 21 },
	},
	predefined_element = {
		{ 3, 20, 3, 0 },
		{ 3, 5, 3, 0 },
		{ 9, 17, 3, 0 },
		{ 14, 9, 3, 0 },
		{ 19, 19, 3, 0 },
		{ 10, 8, 2, 0 },   -- light boxes on the trail
		{ 20, 11, 2, 0 },
		{ 16, 13, 12, 0 },   -- a stone; nothing of the path lies below it
		{ 5, 21, 12, 0 },
		{ 24, 23, 12, 0 },
		{ 8, 0, 11, 0 },   -- grass in the corners
		{ 8, 1, 11, 0 },
		{ 8, 2, 11, 0 },
		{ 9, 0, 11, 0 },
		{ 9, 1, 11, 0 },
		{ 9, 2, 11, 0 },
		{ 10, 0, 11, 0 },
		{ 10, 1, 11, 0 },
		{ 10, 2, 11, 0 },
		{ 11, 0, 11, 0 },
		{ 11, 1, 11, 0 },
		{ 11, 2, 11, 0 },
		{ 12, 0, 11, 0 },
		{ 12, 1, 11, 0 },
		{ 12, 2, 11, 0 },
		{ 21, 0, 11, 0 },   -- grass
		{ 21, 1, 11, 0 },
		{ 21, 2, 11, 0 },
		{ 21, 3, 11, 0 },
		{ 21, 4, 11, 0 },
		{ 22, 0, 11, 0 },
		{ 22, 1, 11, 0 },
		{ 22, 2, 11, 0 },
		{ 22, 3, 11, 0 },
		{ 22, 4, 11, 0 },
		{ 23, 0, 11, 0 },
		{ 23, 1, 11, 0 },
		{ 23, 2, 11, 0 },
		{ 23, 3, 11, 0 },
		{ 23, 4, 11, 0 },
		{ 24, 0, 11, 0 },
		{ 24, 1, 11, 0 },
		{ 24, 2, 11, 0 },
		{ 24, 3, 11, 0 },
		{ 24, 4, 11, 0 },
	},
	predefined_bonus = {
		{ 4, 16, 6 },
		{ 10, 5, 6 },
		{ 14, 18, 6 },
		{ 20, 15, 6 },
	},
	jar = {
		{ 15, 0, 10 },
		{ 36, 2, 12 },
		{ 60, 0, 12 },
	},

	number_of_basic_elements = 4,
	element_1_sprite = "element_base_1", element_2_sprite = "element_base_2",
	element_3_sprite = "element_base_3", element_4_sprite = "element_base_4",
	element_5_sprite = "element_base_5",
	cb_capacity = 100,
	music_number = 3,
	field_animal_type = 1,
	background_sprite = "level_back_hills", next_background_sprite = "level_back_hills",
	max_time = 655000, start_time = 595000,
	bonus_level_number = 0, award_life = 0, award_gold_coins = 0, award_photo = 0,
	award_wallpaper = 6,
	special_figure = {},
	element_respawner = {
		{ type = 24, data = { 1,   3, 6, 15000, 1, 35 } },   -- a stone destroyer to answer it
		{ type = 2, data = { 2,   3, 6, 15000, 2, 30,   2, 4, 20000, 0, 0 } },   -- light boxes in waves, then a rest
	},
	bonus_respawner = {
		{ type = 1, data = { 1,   2, 4, 15000, 1, 30 } },   -- now and then a score coin
		{ type = 3, data = { 1,   3, 6, 18000, 1, 30 } },   -- now and then a bomb
		{ type = 2, data = { 1,   3, 6, 20000, 1, 25 } },   -- now and then a time freeze
		{ type = 6, data = { 1,   4, 7, 20000, 2, 25 } },   -- a lock now and then, at most two in view
		{ type = 4, data = { 1,   4, 8, 30000, 1, 20 } },   -- now and then a path revealer
	},
	--                13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29
	big_chain      = { 3, 3, 3, 3, 1, 1, 1, 2, 1, 1, 1, 3, 3, 3, 1, 1, 2 },
	gigantic_chain = { 1, 1, 1, 1, 3, 3, 3, 4, 2, 2, 2, 4, 1, 2, 2, 2, 3 },
}
