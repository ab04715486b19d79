-- Level 2: the hidden exit. The field scrolls a little to the right, four colours, a few
-- light boxes beside the trail to break with lines next to them.
story_level[2] = {
	size = { 12, 10 },
	path = {
		{ 0, 7 }, { 1, 7 }, { 2, 7 }, { 3, 7 }, { 3, 6 }, { 3, 5 }, { 3, 4 },
		{ 3, 3 }, { 4, 3 }, { 5, 3 }, { 6, 3 }, { 7, 3 }, { 8, 3 }, { 8, 4 },
		{ 8, 5 }, { 8, 6 }, { 9, 6 }, { 10, 6 }, { 11, 6 },
	},
	predefined_element = {
		{ 5, 5, 2, 0 }, { 6, 5, 2, 0 },   -- boxes of strength 1 inside the bend
		{ 10, 2, 2, 0 }, { 1, 2, 2, 0 },
	},
	predefined_bonus = {
		{ 6, 6, 1 },                       -- a score coin beside the boxes
	},
	jar = {},

	number_of_basic_elements = 4,
	element_1_sprite = "element_base_1", element_2_sprite = "element_base_2",
	element_3_sprite = "element_base_3", element_4_sprite = "element_base_4",
	element_5_sprite = "element_base_5",
	cb_capacity = 55,
	music_number = 1,
	field_animal_type = 1,
	background_sprite = "mainmenu_back", next_background_sprite = "mainmenu_back",
	max_time = 210000, start_time = 150000,
	bonus_level_number = 0, award_life = 0, award_gold_coins = 0, award_photo = 0,
	award_wallpaper = 0,
	special_figure = {},
	element_respawner = {},
	bonus_respawner = {
		{ type = 1, data = { 1,   2, 4, 15000, 1, 30 } },   -- now and then a score coin
	},
	big_chain      = { 3, 3, 3, 3, 1, 1, 0, 2, 1, 1, 1, 0, 4, 3, 1, 1, 2 },
	gigantic_chain = { 1, 1, 1, 1, 3, 3, 2, 4, 1, 2, 2, 0, 1, 2, 2, 2, 3 },
}
