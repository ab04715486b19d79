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
    "Your pet is waiting.", -- 3
    "Long lines score more.", -- 4
    "Lines of one kind in a row", -- 5
    "Watch the clock!", -- 6
    "Bonuses appear now and then.", -- 7
    "The combo bar fills as you play.", -- 8
    "Boxes block the way.", -- 9
    "The first chapter ends here.", -- 10
    "A new chapter begins.", -- 11
    "Stones stand firm.", -- 12
    "Some boxes are stronger.", -- 13
    "Jars collect pieces.", -- 14
    "Grass hides the cells.", -- 15
    "Think before you drag.", -- 16
    "Bombs clear a whole area.", -- 17
    "The path takes a turn.", -- 18
    "Emeralds sparkle after long lines.", -- 19
    "Chapter two is nearly done.", -- 20
    "Welcome to the orchard.", -- 21
    "Locks hold pieces in place.", -- 22
    "The field is bigger now.", -- 23
    "Mix the bonuses.", -- 24
    "Time freezes are precious.", -- 25
    "A winding path today.", -- 26
    "Special figures score big.", -- 27
    "Boxes and stones together!", -- 28
    "The helpers are your friends.", -- 29
    "Three chapters done!", -- 30
    "On to the riverside.", -- 31
    "Quick hands, calm mind.", -- 32
    "Many jars to fill.", -- 33
    "Grass grows thick here.", -- 34
    "A long path ahead.", -- 35
    "Combos light up the sky.", -- 36
    "Strong boxes everywhere!", -- 37
    "The river bends.", -- 38
    "Almost at the bridge.", -- 39
    "Chapter four is won soon.", -- 40
    "The last chapter: the hilltop.", -- 41
    "Every piece counts now.", -- 42
    "Stones, boxes, grass and locks.", -- 43
    "The wind is strong up here.", -- 44
    "Emeralds galore.", -- 45
    "A tricky field.", -- 46
    "The path is well hidden.", -- 47
    "Nearly at the top.", -- 48
    "The second last level!", -- 49
    "The final door!", -- 50
  },
  phrases_1 = {
    "Drag across three or more alike pieces.", -- 1
    "Collect lines over it to open it.", -- 2
    "Open the way to the door!", -- 3
    "Try five pieces in one go.", -- 4
    "make a combo. Keep them coming!", -- 5
    "Every line gives you a little time.", -- 6
    "Join them into a line to use them.", -- 7
    "A full bar wakes the helpers.", -- 8
    "Collect lines beside them to break them.", -- 9
    "One more door to reach!", -- 10
    "The meadow grows wilder.", -- 11
    "A stone destroyer clears them.", -- 12
    "Hit them again and again.", -- 13
    "Fill them along the way.", -- 14
    "Lines over it cut it back.", -- 15
    "The longest line is not always best.", -- 16
    "Save them for the tough spots.", -- 17
    "Look for the hints at the edges.", -- 18
    "Don't let them slip away!", -- 19
    "Your pet trusts you.", -- 20
    "The trees whisper encouragement.", -- 21
    "Free them with a line.", -- 22
    "Keep an eye on the map.", -- 23
    "Destroyers love to work together.", -- 24
    "Use the calm to plan ahead.", -- 25
    "Patience opens every door.", -- 26
    "Find the shape hidden in the field.", -- 27
    "Clear the way one step at a time.", -- 28
    "Shuffle when nothing fits.", -- 29
    "The orchard gate is near.", -- 30
    "The breeze smells of water.", -- 31
    "The clock runs faster now.", -- 32
    "Gather the pieces they need.", -- 33
    "Cut a way through.", -- 34
    "Open it bit by bit.", -- 35
    "How many can you chain?", -- 36
    "Box destroyers help a lot.", -- 37
    "So does the path.", -- 38
    "Keep going!", -- 39
    "Your pet wags with joy.", -- 40
    "The final door is up there.", -- 41
    "Make each line matter.", -- 42
    "You have seen them all.", -- 43
    "Hold on to your combo!", -- 44
    "Long lines bring them out.", -- 45
    "Look twice, drag once.", -- 46
    "The path revealer shows the way.", -- 47
    "Three more doors to open.", -- 48
    "Your pet can see home.", -- 49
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
