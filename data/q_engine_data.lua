-- The engine's data, run once at start-up in the engine's Lua store. Each engine module's
-- tables come from the files run below.

version = {
	DATA = {
		version = "0.0.4 Tarvoni build 4.2006.11.08",
	},
}

-- The user's screen.lua fills screen.SCREEN; without it the settings' default mode is used.
screen = {}

dofile("engine/fx_base.lua")
dofile("engine/fx.lua")
dofile("engine/game_fx.lua")
dofile("engine/fx_field.lua")
dofile("engine/fx_pieces.lua")
dofile("engine/fx_play.lua")
dofile("engine/fx_intro.lua")
dofile("engine/art.lua") -- made by the build from art/*/*.sheet
dofile("engine/fonts.lua") -- made by the build from fonts/*.font
dofile("engine/cursors.lua")
dofile("engine/gui.lua")
dofile("engine/gui_widgets.lua")
dofile("texts/texts_en.lua")
dofile("engine/dialogs.lua") -- after the texts it shows
dofile("engine/tips.lua")
dofile("engine/sounds.lua")
dofile("engine/particles.lua")
dofile("engine/scrconv.lua")
dofile("engine/windows.lua")
dofile("engine/trophies.lua")
dofile("engine/map.lua")
dofile("engine/game_constants.lua")
dofile("engine/wallpapers.lua")
dofile("texts/wallpapers_en.lua")
