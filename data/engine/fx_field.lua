-- Effects of the game field. Overlays ("element_fall", "element_fall_start") are started at
-- an offset from the cell and carry the piece to (0, 0), the `pos` end point, picking up
-- speed as they go; "bonus_appear" pops a bonus onto its piece.
FX = FX or {}

FX.element_fall = {
	stopflags = 2,
	pos = { 0, 0, 0, 0 },
	motion = { type = 1 },
	velocity = { type = 1, param = 1, data = { 0, 320, 320, 100, 950, 950 } },
}

FX.element_fall_start = {
	stopflags = 2,
	pos = { 0, 0, 0, 0 },
	motion = { type = 1 },
	velocity = { type = 1, param = 1, data = { 0, 420, 420, 100, 1300, 1300 } },
}

FX.bonus_appear = {
	stopflags = 1,
	lifetime = 320,
	hscale = { type = 1, param = 0, data = { 0, 0.2, 0.2, 200, 1.2, 1.2, 320, 1, 1 } },
	color_a = { type = 1, param = 0, data = { 0, 0, 0, 160, 255, 255 } },
}
