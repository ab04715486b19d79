-- The intro's waits, in milliseconds: how long each logo stays once it has faded in, and
-- how long the finished loading screen waits for a click or key before the main menu.
intro = {
	logo_time_to_live = 2200,
	time_wait_to_click = 6000,
}
