-- The intro's fades, for each logo and for the loading screen. Both end by lifetime, since
-- the intro waits for them.
FX = FX or {}

FX.intro_appear = {
	stopflags = 1,
	lifetime = 800,
	color_a = { type = 1, param = 0, data = { 0, 0, 0, 800, 255, 255 } },
}

FX.intro_disappear = {
	stopflags = 1,
	lifetime = 600,
	color_a = { type = 1, param = 0, data = { 0, 255, 255, 600, 0, 0 } },
}
