-- The engine's own effects: the full-screen fades of the screen transitions. Their alpha
-- curve is the shade's alpha; they end by lifetime, so every screen waiting for a fade goes on.
FX = FX or {}

FX.SCRCONV_FADING_DARK = {
	stopflags = 1,
	lifetime = 400,
	color_a = { type = 1, param = 0, data = { 0, 0, 0, 400, 255, 255 } },
}

FX.SCRCONV_FADING_LIGHT = {
	stopflags = 1,
	lifetime = 400,
	color_a = { type = 1, param = 0, data = { 0, 255, 255, 400, 0, 0 } },
}
