-- The main menu: the row height of its high-score table (pixels), where its logo sparkles,
-- and the story level from which the endless game is open.
mainmenu_data = {
  highscores_table_dh = 27,
  logo_coords = { 150, 236 },
}
endless_game_open_level = 10
