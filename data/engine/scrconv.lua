-- The screen transitions' halos: scrconv.DATA.halo[n + 1] is halo position n, { dark-halo
-- sprite, light-halo sprite, dark-halo effect, light-halo effect }. The fades themselves are
-- FX.SCRCONV_FADING_DARK and FX.SCRCONV_FADING_LIGHT.
scrconv = {
  DATA = {
    halo = {
      { "halo_dark", "halo_light", "SCRCONV_HALO_DARK", "SCRCONV_HALO_LIGHT" },
    },
  },
}

-- The ring closes and turns while the screen darkens; the sunburst opens as it clears.
FX = FX or {}
FX.SCRCONV_HALO_DARK = {
  stopflags = 1,
  lifetime = 400,
  hscale = { type = 1, param = 0, data = { 0, 3.2, 3.2, 400, 0.9, 0.9 } },
  angle = { type = 1, param = 0, data = { 0, 0, 0, 400, 60, 60 } },
  color_a = { type = 1, param = 0, data = { 0, 0, 0, 150, 230, 230, 400, 255, 255 } },
}
FX.SCRCONV_HALO_LIGHT = {
  stopflags = 1,
  lifetime = 400,
  hscale = { type = 1, param = 0, data = { 0, 0.9, 0.9, 400, 3.6, 3.6 } },
  color_a = { type = 1, param = 0, data = { 0, 255, 255, 250, 200, 200, 400, 0, 0 } },
}
