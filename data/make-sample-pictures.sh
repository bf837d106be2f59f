#!/bin/sh
# Makes the sample pictures (simple drawings of our own, 96 × 96 pixels, 24-bit
# bitmaps) in pictures/ and the sample picture list pictures.dat that names them by
# file name; the program finds them in the "pictures" folder beside the list.
# Needs ImageMagick. Run from any folder.
set -e
here=$(cd "$(dirname "$0")" && pwd)
out="$here/pictures"
mkdir -p "$out"

draw() { # name, then ImageMagick drawing arguments
  name=$1
  shift
  convert -size 96x96 xc:white -strokewidth 2 "$@" \
    -type TrueColor -define bmp:format=bmp3 -compress None "BMP3:$out/$name.bmp"
}

draw apple -fill '#d42020' -stroke '#801010' -draw 'circle 48,56 48,22' \
  -fill none -stroke '#6b3d12' -strokewidth 4 -draw 'line 48,24 52,10' \
  -fill '#2e9e3a' -stroke '#1d6b26' -strokewidth 2 -draw 'ellipse 62,16 10,5 0,360'
draw ball -fill '#2060d0' -stroke '#103070' -draw 'circle 48,48 48,10' \
  -fill '#f0d020' -stroke none -draw 'rectangle 11,40 85,56'
draw boat -fill '#8b5a2b' -stroke '#4a2f15' -draw 'polygon 10,62 86,62 74,82 22,82' \
  -stroke '#4a2f15' -strokewidth 3 -draw 'line 48,62 48,10' \
  -fill '#e8e8ff' -stroke '#6070a0' -strokewidth 2 -draw 'polygon 50,12 50,58 80,58'
draw fish -fill '#f08020' -stroke '#904010' -draw 'ellipse 44,48 30,18 0,360' \
  -draw 'polygon 70,48 90,30 90,66' -fill black -stroke none -draw 'circle 30,44 30,40'
draw house -fill '#e0c090' -stroke '#705030' -draw 'rectangle 20,44 76,86' \
  -fill '#c03020' -stroke '#701810' -draw 'polygon 12,46 48,12 84,46' \
  -fill '#6b3d12' -stroke none -draw 'rectangle 42,62 56,86'
draw star -fill '#f0c000' -stroke '#a07000' \
  -draw 'polygon 48,6 59,36 91,36 65,56 75,88 48,68 21,88 31,56 5,36 37,36'
draw sun -stroke '#e0a000' -strokewidth 4 \
  -draw 'line 48,4 48,92' -draw 'line 4,48 92,48' -draw 'line 17,17 79,79' \
  -draw 'line 17,79 79,17' -fill '#ffd000' -stroke '#e0a000' -strokewidth 2 \
  -draw 'circle 48,48 48,24'
draw tree -fill '#7a4a20' -stroke '#4a2a10' -draw 'rectangle 42,56 54,90' \
  -fill '#30a040' -stroke '#1d6b26' -draw 'circle 48,38 48,8'

# The sample list: "PicList", the longest caption and path, the count, then pairs of
# caption and picture, each line quoted and ending in CR LF.
names="apple ball boat fish house star sun tree"
count=0
longestCaption=0
for n in $names; do
  count=$((count + 1))
  [ ${#n} -gt $longestCaption ] && longestCaption=${#n}
done
longestPath=$((longestCaption + 4)) # the name and ".bmp"
{
  printf '"PicList"\r\n%s\r\n%s\r\n%s\r\n' "$longestCaption" "$longestPath" "$count"
  for n in $names; do printf '"%s"\r\n"%s.bmp"\r\n' "$n" "$n"; done
} >"$here/pictures.dat"
