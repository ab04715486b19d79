-- Level 8: boxes on the trail. Light boxes sit on the trail itself: break them, then open
-- the squares under them.
story_level[8] = {
	size = { 15, 12 },
	path = {   -- 30 squares
		{ 0, 9 }, { 1, 9 }, { 2, 9 }, { 3, 9 }, { 3, 8 }, { 3, 7 }, { 3, 6 },
		{ 3, 5 }, { 3, 4 }, { 3, 3 }, { 4, 3 }, { 5, 3 }, { 6, 3 }, { 7, 3 },
		{ 7, 4 }, { 7, 5 }, { 7, 6 }, { 7, 7 }, { 8, 7 }, { 9, 7 }, { 10, 7 },
		{ 11, 7 }, { 11, 6 }, { 11, 5 }, { 11, 4 }, { 11, 3 }, { 11, 2 }, { 12, 2 },
		{ 13, 2 }, { 14, 2 },
	},
	predefined_element = {
		{ 3, 6, 2, 0 },   -- a light box on the trail
		{ 7, 4, 2, 0 },
		{ 11, 6, 2, 0 },
		{ 4, 2, 2, 0 },
		{ 8, 6, 2, 0 },
		{ 11, 1, 2, 0 },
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
	background_sprite = "level_back_garden", next_background_sprite = "level_back_garden",
	max_time = 340000, start_time = 280000,
	bonus_level_number = 0, award_life = 0, award_gold_coins = 0, award_photo = 0,
	award_wallpaper = 0,
	special_figure = {},
	element_respawner = {},
	bonus_respawner = {
		{ type = 1, data = { 1,   2, 4, 15000, 1, 30 } },   -- now and then a score coin
	},
	--                13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29
	big_chain      = { 3, 3, 3, 3, 1, 1, 0, 2, 3, 1, 1, 0, 3, 3, 1, 1, 2 },
	gigantic_chain = { 1, 1, 1, 1, 3, 3, 2, 4, 3, 2, 2, 0, 1, 2, 2, 2, 3 },
}
