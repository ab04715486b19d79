-- GUI element looks (gui.<KIND>) and the tables of placed elements (gui_ld.<KIND>), which
-- the screens and dialogs fill with their own elements. Looks are flat lists read by
-- position; the sprites come from art/gui/gui.sheet and art/widgets/widgets.sheet. Every
-- duration and frame count is above 0; offsets are measured from the element's top-left
-- corner, whatever its origin.
gui = gui or {}
gui_ld = gui_ld or {}
for _, kind in ipairs({ "BUTTONS", "CHECKS", "EDITS", "LISTS", "SLIDERS" }) do
  gui[kind] = gui[kind] or {}
  gui_ld[kind] = gui_ld[kind] or {}
end

-- The honey menu button, 200 x 50: caption offsets at rest, hovered and pressed (printed
-- centred); ms of the leave, hover, release and press frames; hover frames (normal sprite)
-- and press frames (pressed sprite); the hit rectangle; the sprites; no effects.
gui.BUTTONS.button_menu = {
  100, 24,   100, 23,   100, 26,
  40, 40, 40, 40,
  4, 2,
  5, 4, 190, 40,
  "button_menu_normal", "button_menu_pressed",
  "", "", false, false, false, false,
}

-- The dialog button, 120 x 44, two of which stand side by side in the smallest dialogs:
-- fields as for the menu button.
gui.BUTTONS.button_dialog = {
  60, 21,   60, 20,   60, 23,
  40, 40, 40, 40,
  4, 2,
  5, 4, 110, 34,
  "button_dialog_normal", "button_dialog_pressed",
  "", "", false, false, false, false,
}

-- The game screen's menu button, 160 x 48, a wooden plank with the menu sign on its left:
-- the caption is printed centred on the plank right of the sign. The game frees this look's
-- graphics when it ends, so its sprites are its own.
gui.BUTTONS.game_menu = {
  96, 23,   96, 22,   96, 25,
  40, 40, 40, 40,
  4, 2,
  5, 5, 150, 36,
  "game_menu_normal", "game_menu_pressed",
  "", "", false, false, false, false,
}
-- Placed on the left board, under the helper board.
gui_ld.BUTTONS.game_menu = { "game_menu", 35, 550, 1, "Menu", "font_ui", "font_ui", "font_ui", true }

-- The check box, 32 x 32 with its text to the right (left-aligned): text offsets, ms,
-- hover and press frames, hit rectangle, two states (unticked, ticked), each a normal and a
-- pressed sprite.
gui.CHECKS.check_box = {
  40, 7,   40, 7,   41, 8,
  40, 40, 40, 40,
  3, 2,
  0, 0, 32, 32,
  2,
  "check_off", "check_off_pressed",
  "check_on", "check_on_pressed",
}

-- The name field, 260 x 40: left-aligned text; text offsets at rest, hovered and editing;
-- caret offset y and its gap after the text; ms of the leave and hover frames, hover
-- frames; hit rectangle; frame and caret sprites (the caret blinks by its own counter).
gui.EDITS.edit_name = {
  1,   14, 10,   14, 10,   14, 10,
  8, 2,
  40, 40, 3,
  0, 0, 260, 40,
  "edit_frame", "edit_caret",
}

-- The item list, 252 x 40: the item printed centred at (126, 20) on the plate; arrow 0 at
-- (0, 4), arrow 1 at (220, 4), the plate at (36, 0); ms per arrow (leave, hover, release,
-- press); hover and press frames per arrow; the arrows' hit rectangles; the sprites.
gui.LISTS.list_options = {
  126, 20,   0, 4,   220, 4,   36, 0,
  40, 40, 40, 40,   40, 40, 40, 40,
  3, 2,   3, 2,
  0, 4, 32, 32,   220, 4, 32, 32,
  "list_arrow_left", "list_arrow_left_pressed",
  "list_arrow_right", "list_arrow_right_pressed", "list_back",
}

-- The volume slider: ms of the knob's leave and hover frames, its hover frames; the knob's
-- hit rectangle and draw offset (from the bar's corner + the knob pixel); a travel of 200
-- pixels on a 224-pixel bar whose second frame is the filled look.
gui.SLIDERS.slider_volume = {
  40, 40, 3,
  0, -4, 24, 24,
  0, -4,
  200,
  "slider_bar", "slider_knob",
}

-- Named texts and numbers the data may give the GUI; none so far.
gui_static_text = gui_static_text or { DATA = {} }
gui_static_long = gui_static_long or { STATIC = {} }
gui_static_double = gui_static_double or { STATIC = {} }
