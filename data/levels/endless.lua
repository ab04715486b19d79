-- The endless mode's level templates; level n plays template min(n, endless_last_level).
-- The field carries over from level to level, so every template has the same size and no
-- path, pieces or jars of its own: the path is generated from the pet's cell, and boxes and
-- locks are spread along it (boxes_accumulation: {strength 1, 2, 3, colour boxes} a group).
local function template(t)
	t.size = { 25, 25 }
	t.path, t.predefined_element, t.predefined_bonus, t.jar = {}, {}, {}, {}
	t.element_1_sprite, t.element_2_sprite = "element_base_1", "element_base_2"
	t.element_3_sprite, t.element_4_sprite = "element_base_3", "element_base_4"
	t.element_5_sprite = "element_base_5"
	t.field_animal_type = t.field_animal_type or 0
	t.award_gold_coins, t.award_photo, t.award_wallpaper = 0, 0, 0
	t.special_figure = t.special_figure or {}
	t.element_respawner = t.element_respawner or {}
	t.bonus_respawner = t.bonus_respawner or {}
	--                  13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29
	t.big_chain      = { 3, 3, 3, 3, 2, 2, 1, 2, 1, 1, 1, 1, 4, 3, 1, 1, 2 }
	t.gigantic_chain = { 1, 1, 1, 1, 3, 3, 3, 4, 2, 2, 2, 2, 1, 2, 2, 2, 3 }
	return t
end

endless_level[1] = template {
	music_number = 2, number_of_basic_elements = 4, cb_capacity = 60,
	random_path_params = { 18, 25, 4 },   -- 18 to 24 squares in 4 runs
	boxes_accumulation = { { 2, 0, 0, 0 } },
	locks_accumulation = { 2 },
	max_time = 240000, start_time = 150000,
}

endless_level[2] = template {
	music_number = 2, number_of_basic_elements = 4, cb_capacity = 65,
	random_path_params = { 22, 31, 5 },
	boxes_accumulation = { { 2, 1, 0, 0 }, { 1, 0, 0, 1 } },
	locks_accumulation = { 3 },
	bonus_respawner = { { type = 1, data = { 1,   2, 4, 15000, 1, 30 } } },
	max_time = 240000, start_time = 140000,
}

endless_level[3] = template {
	music_number = 3, number_of_basic_elements = 5, cb_capacity = 70,
	random_path_params = { 26, 37, 6 },
	boxes_accumulation = { { 1, 2, 0, 1 }, { 0, 1, 1, 0 }, { 2, 0, 0, 1 } },
	locks_accumulation = { 3, 4 },
	element_respawner = { { type = 12, data = { 1,   3, 6, 15000, 2, 30 } } },
	bonus_respawner = { { type = 6, data = { 1,   3, 6, 20000, 3, 25 } } },
	max_time = 240000, start_time = 130000,
}
