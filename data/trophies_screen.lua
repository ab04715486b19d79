-- The trophies screen: its widget group (id 0 the back button, 1 to 15 the cabinet's
-- trophies, 16 to 30 their hints, 31 the title), the trophies' hit rectangles and the
-- rectangles their sparks start in, and the fade times of its texts (ms). The positions
-- match data/engine/trophies.lua.
local gui = { { type = 0, name = "trophies_button_back", id = 0 } }
local bbox, spark_area = {}, {}
for n = 1, 15 do
  local x = 170 + ((n - 1) % 5) * 115
  local y = 156 + math.floor((n - 1) / 5) * 120
  gui[#gui + 1] = { type = 2, name = "trophy_image_" .. n, id = n }
  bbox[n] = { x - 48, y - 48, x + 48, y + 48 }
  spark_area[n] = { x - 34, y - 38, x + 34, y + 30 }
end
for n = 1, 15 do
  gui[#gui + 1] = { type = 1, name = "trophy_hint_" .. n, id = 15 + n }
end
gui[#gui + 1] = { type = 1, name = "trophies_title", id = 31 }

trophies_screen = {
  gui = gui,
  bbox = bbox,
  spark_area = spark_area,
  new_tropy_texts_appear_time = 400,
  hint_appear_time = 200,
}
