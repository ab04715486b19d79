-- The mouse cursors: { sprite, hot spot x, hot spot y, the system arrow may stand in }.
-- The sprites are drawn from their top-left corner; the hot spot is the point that clicks.
-- The helper cursors always show, so the player sees which helper is at work.
cursors = cursors or {}
cursors.CURSORS = {
  cursor_menu = { "spr_cursor_menu", 2, 2, true },
  cursor_bonus1 = { "spr_cursor_bonus1", 16, 16, false },
  cursor_bonus2 = { "spr_cursor_bonus2", 3, 3, false },
}
