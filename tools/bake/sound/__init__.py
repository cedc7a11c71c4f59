"""What the bakers of music, effects and voices share. docs/sound.md gives the overview."""
