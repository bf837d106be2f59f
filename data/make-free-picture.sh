#!/bin/sh
# Makes free.bmp, the free space picture of bingo cards: FREE in black capitals on
# white, 89 × 25 pixels, 24-bit. Needs ImageMagick. Run from any folder.
set -e
here=$(cd "$(dirname "$0")" && pwd)
convert -size 89x25 xc:white \
  -font Liberation-Sans-Bold -pointsize 20 -fill black \
  -gravity center -annotate +0+0 FREE \
  -type TrueColor -define bmp:format=bmp3 -compress None \
  "BMP3:$here/free.bmp"
