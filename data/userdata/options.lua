options = {
music_vol = 70;
sound_vol = 70;
custom_cursors = 1;
};