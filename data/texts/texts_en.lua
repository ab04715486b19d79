-- The game's texts in English, read by the engine and the game from the engine data.
-- Texts shown as they stand hold no "%" but "%%"; the formats name their numbers.
texts = texts or {}

texts.SCREEN_GAME = {
  time_bonus_mask = "Time bonus: %d",    -- points for the time left
  combo = "Combo x%d",                   -- the combo count
  level_number = "Chapter %d, level %d", -- chapter, level in the chapter
  endless_map_number = "Endless level %d",
}

texts.SCREEN_MAINMENU = {
  -- player lines 3 and 4, with a player name (3_) and with none (4_)
  button_player_3_1 = "Not you?",
  button_player_3_2 = "Click to change player",
  button_player_4_1 = "No player yet.",
  button_player_4_2 = "Click to make one",
}

texts.WINDOW_PROFILES = {
  new_profile_name = "Player",
}

texts.WINDOW_LEVEL_SUMMARY = {
  level = "Level complete!",
  text_record = "Best: ", -- followed by the record value
}

-- The trophies screen's captions, trophy1 to trophy15.
texts.NEW_TROPHIES = {
  trophy1 = "Chain Master: a very long line in one go",
  trophy2 = "Combo Starter: a fine combo of one kind",
  trophy3 = "Combo King: a huge combo of one kind",
  trophy4 = "Self-Reliant: levels in a row without helpers",
  trophy5 = "Free Spirit: many levels without helpers",
  trophy6 = "Endless Legend: deepest into endless mode",
  trophy7 = "Endless Explorer: deeper into endless mode",
  trophy8 = "Endless Wanderer: far into endless mode",
  trophy9 = "Home at Last: the whole story played",
  trophy10 = "Cool Head: levels in a row without a time warning",
  trophy11 = "Ice in the Veins: many levels calm and in time",
  trophy12 = "Shape Finder: special figures collected",
  trophy13 = "Shape Collector: a great many special figures",
  trophy14 = "Treasure Hoarder: a great many pieces collected",
  trophy15 = "Gatherer: lots of pieces collected",
}

-- The level-start banner: element n of each list belongs to story level n.
texts.LEVEL_START = {
  level_number = "Chapter %d - Level %d",
  phrases = {
    "Welcome to the garden!", -- 1
    "The path hides under the field.", -- 2
    "Long lines score more.", -- 3
    "A fourth colour joins in.", -- 4
    "Lines of one shape", -- 5
    "The trail winds back.", -- 6
    "Boxes block the way.", -- 7
    "Boxes on the trail!", -- 8
    "Emeralds join any line.", -- 9
    "The garden gate!", -- 10
    "Welcome to the meadow.", -- 11
    "Some boxes are stronger.", -- 12
    "Stones stand firm.", -- 13
    "Stones fall from the sky!", -- 14
    "The strongest boxes.", -- 15
    "Boxes of one colour", -- 16
    "A long meadow walk.", -- 17
    "Stones among boxes.", -- 18
    "Strong boxes on the trail.", -- 19
    "The meadow's end!", -- 20
    "Welcome to the orchard.", -- 21
    "A jar of one colour", -- 22
    "Two jars to fill.", -- 23
    "Jars among the boxes.", -- 24
    "Grass grows here.", -- 25
    "Rows of grass", -- 26
    "Lines of one shape", -- 27
    "Boxes, stones and a jar.", -- 28
    "Three jars to fill.", -- 29
    "The orchard gate!", -- 30
    "Welcome to the riverside.", -- 31
    "Locks on the trail.", -- 32
    "The ice spreads!", -- 33
    "Locks and boxes.", -- 34
    "Locks and jars.", -- 35
    "All five colours!", -- 36
    "Ice and strong planks.", -- 37
    "Stones by the river.", -- 38
    "The river bends.", -- 39
    "The bridge!", -- 40
    "Welcome to the hills.", -- 41
    "Boxes and ice.", -- 42
    "All of it together.", -- 43
    "The windy slope.", -- 44
    "Emeralds galore.", -- 45
    "Grass channels.", -- 46
    "The path is well hidden.", -- 47
    "Three more doors.", -- 48
    "Nearly at the top.", -- 49
    "The final door!", -- 50
  },
  phrases_1 = {
    "Drag across three or more alike pieces.", -- 1
    "Collect lines over it to open it.", -- 2
    "A line of six or more blasts round its end.", -- 3
    "Look for lines along the pet's way.", -- 4
    "An L of five pieces brings score coins.", -- 5
    "Every line gives you a little time.", -- 6
    "Collect lines beside them to break them.", -- 7
    "Break them, then open the squares below.", -- 8
    "Long lines leave bonus squares behind.", -- 9
    "One more door to reach, and a life to win.", -- 10
    "Take a bomb in a line to clear round it.", -- 11
    "Hit them twice to break them.", -- 12
    "A blast or a stone destroyer clears them.", -- 13
    "Stone destroyers come to help.", -- 14
    "A box destroyer breaks every box in view.", -- 15
    "break only beside a line of that colour.", -- 16
    "Think before you drag.", -- 17
    "Long lines clear the way.", -- 18
    "Save your bombs for them.", -- 19
    "Everything at once, and a life to win.", -- 20
    "Feed the jar to let the pet pass.", -- 21
    "takes only pieces of its own colour.", -- 22
    "Lines of the jar's colour fill it.", -- 23
    "Keep an eye on the jar's colour.", -- 24
    "Nothing breaks it: go round it.", -- 25
    "make the orchard narrow.", -- 26
    "A U of five pieces brings score coins.", -- 27
    "Clear the way one step at a time.", -- 28
    "Shuffle when nothing fits.", -- 29
    "Fill every jar, and win a life.", -- 30
    "A line through a lock breaks it.", -- 31
    "Break them, then open the squares below.", -- 32
    "Break the locks before they grow.", -- 33
    "Box destroyers help a lot.", -- 34
    "Free the jar's square first.", -- 35
    "Look twice, drag once.", -- 36
    "Hit the boxes again and again.", -- 37
    "Stone destroyers wash up too.", -- 38
    "Grass banks, jars and locks.", -- 39
    "Five colours, and a life to win.", -- 40
    "Boxes keep coming back.", -- 41
    "Break them as they appear.", -- 42
    "Stones, boxes, locks and grass.", -- 43
    "Four jars to fill.", -- 44
    "Long lines bring out bonuses.", -- 45
    "The trail runs between green walls.", -- 46
    "The path revealer shows the way.", -- 47
    "Five colours and spreading ice.", -- 48
    "Every piece counts now.", -- 49
    "Lead your pet home.", -- 50
  },
}

-- The dialogs' lines, button captions and list items, by the element that shows them
-- (engine/dialogs.lua places them). Each is printed as it stands.
texts.DIALOGS = {
  -- The exit question under the sad dog.
  exit_win_text_1 = "Do you really want",
  exit_win_text_2 = "to leave the game?",
  win_exit_button_yes = "Yes",
  win_exit_button_no = "No",
  -- The in-game menu and its abort question.
  win_ingame_button_resume = "Resume",
  win_ingame_button_abort = "Leave level",
  win_ingame_button_options = "Options",
  win_ingame_button_help = "Help",
  win_abort_text_1 = "Leave this level?",
  win_abort_text_2 = "The level's progress",
  win_abort_text_3 = "will be lost.",
  win_abort_button_yes = "Leave",
  win_abort_button_no = "Stay",
  -- A life lost: yes goes on with the same field and a full timer, no starts the level again.
  win_lose_life_text_1 = "You lost a life!",
  win_lose_life_text_2 = "Go on with this field?",
  win_lose_life_button_yes = "Go on",
  win_lose_life_button_no = "Restart",
  -- Notices.
  win_endless_closed_text = "The endless game opens\nafter more story levels.",
  win_endless_closed_button = "OK",
  win_message_buton_ok = "OK",
  win_message_options_restart_0 = "The new colour depth",
  win_message_options_restart_1 = "is used from the next start.",
  -- The wallpapers screen's questions.
  mosaic_win_text = "Put the pieces of this\npicture together now?",
  win_confirmwallpaper_text_0 = "Set this picture as",
  win_confirmwallpaper_text_1 = "your desktop wallpaper?",
  win_confirmwallpaper_text_2 = "The picture you have on",
  win_confirmwallpaper_text_3 = "your desktop now is",
  win_confirmwallpaper_text_4 = "replaced. You can change",
  win_confirmwallpaper_text_5 = "it back in your settings.",
  -- The profiles' delete question (its second line is the player's name).
  win_delete_player_text_1 = "Delete this player?",
  win_delete_player_button_yes = "Delete",
  win_delete_player_button_no = "Keep",
  win_input_text = "Type your name:",
  win_input_button_ok = "OK",
  win_input_button_cancel = "Cancel",
  win_profiles_text_title = "Players",
  win_credits_button_ok = "OK",
  win_help_text_title = "How to play",
  help_win_text_1 = "Drag across matching pieces",
  help_win_text_2 = "Lines open the path for your dog",
  win_help_check_show = "Don't show this at the start",
  win_help_button_credits = "Credits",
  win_help_button_ok = "Play",
  win_profiles_button_new = "New",
  win_profiles_button_rename = "Rename",
  win_profiles_button_delete = "Delete",
  win_profiles_button_ok = "Play",
  win_profiles_button_cancel = "Cancel",
  -- The options window: labels, list items and the done button.
  win_options_text_music = "Music",
  win_options_text_sound = "Sound",
  win_options_text_fullscreen = "Screen",
  win_options_text_quality = "Colours",
  win_options_text_cursors = "Cursor",
  win_options_text_showtips = "Tips",
  win_options_list_fullscreen_1 = { "Full screen", "In a window" },
  win_options_list_quality_1 = { "32-bit colour", "16-bit colour" },
  win_options_list_cursors_1 = { "Game cursor", "System arrow" },
  win_options_list_showtips_1 = { "Show tips", "No tips" },
  win_options_button_done = "Done",

  -- The level summary's row labels and its button; the caption and the record prefix are
  -- texts.WINDOW_LEVEL_SUMMARY.
  win_ls_text_score = "Score",
  win_ls_text_time = "Time",
  win_ls_text_longest_cluster = "Longest line",
  win_ls_text_combo = "Best combo",
  win_levelsumary_button_ok = "OK",
}

-- The tips, up to four short lines each, by tip key; and the tips' close button.
texts.TIPS = {
  win_tips_button_ok = "Got it",
  HELLO = { "Welcome to Tamberlin!", "Help your dog find the way", "home through the garden." },
  GOAL = { "Open the hidden path from", "the start to the door before", "the time runs out." },
  CLICK = { "Drag across three or more", "touching pieces of one kind", "and let go to collect them." },
  PATH = { "Collecting pieces over the", "path opens it, square by", "square." },
  WALK = { "Your dog walks along the", "opened path by itself." },
  HIDDEN_EXIT = { "The door is hidden too:", "open the path all the way", "to find it." },
  TIMER = { "This is your time. Long", "lines fill it up again." },
  SPECIAL_FIGURE = { "A line that closes a shape", "turns its pieces into", "coins!" },
  HELPER_1 = { "The shuffle mixes every", "piece on the field." },
  HELPER_2 = { "The swap changes one piece", "into the kind you pick." },
  HELPER_3 = { "The path opener opens the", "next squares of the path." },
  HELPER_4 = { "The path revealer shows", "where the path goes." },
  BONUS_COIN = { "Collect a coin in a line", "for extra points." },
  BONUS_DESTOYER = { "An arrow clears every piece", "in its direction when you", "collect it." },
  BONUS_BOMB = { "A bomb blasts the pieces", "all around it." },
  BONUS_BOX_DESTOYER = { "This hammer breaks the", "boxes on the field." },
  BONUS_STONE_DESTOYER = { "This pick breaks the stones", "on the field." },
  BONUS_TIME = { "Collect the clock to stop", "the time for a while." },
  BONUS_PATH_OPENER = { "The key opens more squares", "of the path at once." },
  BONUS_PATH_REVEALER = { "The lamp shows where the", "hidden path runs." },
  BONUS_CB_FILLER = { "The honey pot fills the", "combo bar at once." },
  BOX_1 = { "A box breaks when you collect", "a line next to it." },
  BOX_2 = { "A strong box needs two", "lines next to it." },
  BOX_3 = { "The strongest box needs", "three lines next to it." },
  BOX_COLOR = { "A coloured box breaks only", "beside a line of its colour." },
  JAR = { "Fill the jar with pieces of", "its colour for a reward." },
  LOCK = { "An icy lock holds its piece.", "Collect the piece to melt it." },
  STONE = { "Stones never fall. Use a", "pick or a bomb on them." },
  HELPER_REMINDER = { "Your helpers are ready!", "Click one to use it." },
  PROGRESS = { "The map shows how far the", "path is open." },
  NOTIME = { "No timer: this button plays", "a level as long as you like." },
  MOSAIC = { "Drag the pieces into place", "to put the picture together." },
  LONG_LINE = { "Long lines blast the pieces", "around their last square!" },
}
