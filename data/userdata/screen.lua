screen.SCREEN	= {
	is_windowed = 0;
	bpp         = 16;
	w           = 800;
	h           = 600;
}
