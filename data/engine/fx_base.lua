-- The two empty effects every sprite without an effect of its own falls back on: "no_fx"
-- (a sprite with no counter, line animations, halos) and "no_anim" (a plain picture's
-- counter). Empty: no counter, no curves, never finished.
FX = FX or {}
FX.no_fx = {}
FX.no_anim = {}
