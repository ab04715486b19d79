-- Level 1: the first walk. A small field that never scrolls, three colours, a short trail
-- with two bends and nothing in the way, and plenty of time.
story_level[1] = {
	-- The field: size {columns, rows}; the trail from the pet's start to the door.
	size = { 10, 10 },
	path = {
		{ 0, 6 }, { 1, 6 }, { 2, 6 }, { 3, 6 }, { 3, 5 }, { 3, 4 }, { 4, 4 },
		{ 5, 4 }, { 6, 4 }, { 7, 4 }, { 7, 5 }, { 7, 6 }, { 8, 6 }, { 9, 6 },
	},
	-- {x, y, element kind, colour for kinds 1, 5 and 7}
	predefined_element = {},
	-- {x, y, bonus kind} on a basic element or a bonus square
	predefined_bonus = {},
	-- {path index from 0, colour (0 any), capacity}
	jar = {},

	number_of_basic_elements = 3,
	element_1_sprite = "element_base_1", element_2_sprite = "element_base_2",
	element_3_sprite = "element_base_3", element_4_sprite = "element_base_4",
	element_5_sprite = "element_base_5",
	cb_capacity = 50,
	music_number = 1,
	field_animal_type = 1,
	background_sprite = "level_back_garden", next_background_sprite = "level_back_garden",
	max_time = 240000, start_time = 180000,
	bonus_level_number = 0, award_life = 0, award_gold_coins = 0, award_photo = 0,
	award_wallpaper = 0,
	special_figure = {},
	element_respawner = {},
	bonus_respawner = {},
	--                13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29
	big_chain      = { 3, 3, 3, 3, 1, 1, 0, 2, 0, 1, 1, 0, 4, 3, 1, 1, 2 },
	gigantic_chain = { 1, 1, 1, 1, 3, 3, 2, 4, 0, 2, 2, 0, 1, 2, 2, 2, 3 },
}
