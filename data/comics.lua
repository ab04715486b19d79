-- The comics, each a list of its pages' sprites (art/comics): 1 the opening comic, which
-- the map shows while the story stands at its first level; 2 the final one, after the
-- last level. COMICS_DISABLED = true skips them all.
comics = {
  { "comic_1_1", "comic_1_2", "comic_1_3", "comic_1_4", "comic_1_5", "comic_1_6" },
  { "comic_2_1", "comic_2_2" },
}
COMICS_DISABLED = false
