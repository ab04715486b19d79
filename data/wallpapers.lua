-- The six wallpapers' full pictures, by number: names of the engine data's TEXTURES, whose
-- files the wallpapers screen decodes for the desktop.
wallpapers_filenames = {
	"wallpaper_1", "wallpaper_2", "wallpaper_3", "wallpaper_4", "wallpaper_5", "wallpaper_6",
}
