#!/bin/sh
# Makes the program icon's bitmap sizes for the desktop's icon theme (icons/NN.png)
# from data/lexicard.svg, the one drawing of the icon. Needs rsvg-convert (Debian
# librsvg2-bin). Run from any folder after changing the drawing.
set -e
here=$(cd "$(dirname "$0")" && pwd)
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" -o "$here/icons/$size.png" "$here/../data/lexicard.svg"
done
