level = {
  size = { 12, 10 },
  path = { {0,4}, {1,4}, {2,4}, {3,4}, {3,5}, {4,5}, {5,5}, {6,5}, {7,5} },
  predefined_element = { { 5, 2, 4, 0 }, { 6, 2, 5, 3 }, { 2, 7, 12, 0 }, { 0, 0, 11, 0 }, { 8, 3, 1, 2 } },
  predefined_bonus = { { 8, 3, 6 }, { 2, 2, 1 } },
  jar = { { 5, 2, 8 } },
  number_of_basic_elements = 4, cb_capacity = 60, max_time = 180000, start_time = 120000,
  random_path_params = { 20, 31, 5 },
  special_figure = { {1,1,1}, {1,0,0} },
  element_respawner = { { type = 12, data = { 1, 3, 6, 8000, 2, 40 } } },
  big_chain = { 3, 3, 3, 3, 2, 2, 1, 2, 1, 1, 1, 1, 4, 3, 1, 1, 2 },
}
