#!/usr/bin/env bash
# Writes the inputs every fuzz target starts from into fuzz/corpus/<target>/: small,
# valid files of each kind (seed-*), and reduced reproducers of faults found before
# (finding-*, kept as regression inputs). Findings added by hand later are left alone.
# Needs ImageMagick (convert).
set -eu
cd "$(dirname "$0")"
out=corpus

put() { # put TARGET NAME: standard input becomes the seed
  mkdir -p "$out/$1"
  cat > "$out/$1/seed-$2"
}
finding() { # finding TARGET NAME: standard input becomes a regression input
  mkdir -p "$out/$1"
  cat > "$out/$1/finding-$2"
}

# --- lists ----------------------------------------------------------------------
printf '6\r\n22\r\n2\r\n"apple"\r\n"a red or green fruit"\r\n"banana"\r\n"a long yellow fruit"\r\n' |
  put fuzz_listfile word-list
printf '"PicList"\r\n5\r\n21\r\n1\r\n"Apple"\r\n"/pictures/apple.bmp"\r\n' | put fuzz_listfile picture-list
printf '4\n9\n1\n"caf\xc3\xa9"\n"\xe6\x97\xa5\xe6\x9c\xac"\n' | put fuzz_listfile utf8-lf
printf '4\r9\r1\r"na\xefve"\r"cr\xe8me"\r' | put fuzz_listfile ansi-cr

# --- legacy records: 30-byte word and 150-byte definition, zero filled -----------
record() { printf '%s' "$1"; head -c $((30 - ${#1})) /dev/zero; printf '%s' "$2"; head -c $((150 - ${#2})) /dev/zero; }
{ record apple "a red or green fruit"; record pear "a green fruit"; } | put fuzz_legacy two-records
{ record cat "a pet"; printf 'half a rec'; } | put fuzz_legacy partial-record

# --- pictures: the first byte picks the suffix (see fuzz_picture.cpp) ----------
picture() { # picture NAME INDEX FILE
  { printf "\\x$(printf '%02x' "$2")"; cat "$3"; } | put fuzz_picture "$1"
}
picture_finding() { # picture_finding NAME INDEX FILE
  { printf "\\x$(printf '%02x' "$2")"; cat "$3"; } | finding fuzz_picture "$1"
}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
convert -size 3x2 xc:red "BMP3:$tmp/a.bmp"
convert -size 4x4 xc:blue -type palette "BMP3:$tmp/p.bmp"
convert -size 16x16 xc:green "$tmp/a.ico"
convert -size 3x2 xc:red "$tmp/a.png"
convert -size 8x8 xc:white "$tmp/a.jpg"
convert -size 2x2 xc:black "$tmp/a.gif"
tail -c +15 "$tmp/a.bmp" > "$tmp/a.dib" # without the file header
printf '<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10"><rect width="20" height="10" fill="red"/></svg>' > "$tmp/a.svg"
# A placeable metafile: 1000 x 500 units at 1440 a inch, one red rectangle.
wmf() {
  printf '\xd7\xcd\xc6\x9a\x00\x00\x00\x00\x00\x00\xe8\x03\xf4\x01\xa0\x05\x00\x00\x00\x00'
  printf '\x00\x00' # checksum (not checked)
  printf '\x01\x00\x09\x00\x00\x03\x00\x00\x00\x00\x01\x00\x10\x00\x00\x00\x00\x00'
  printf '\x05\x00\x00\x00\x0b\x02\x00\x00\x00\x00'         # window origin
  printf '\x05\x00\x00\x00\x0c\x02\xf4\x01\xe8\x03'         # window extent
  printf '\x07\x00\x00\x00\xfc\x02\x00\x00\xff\x00\x00\x00\x00\x00' # red brush
  printf '\x04\x00\x00\x00\x2d\x01\x00\x00'                 # select it
  printf '\x07\x00\x00\x00\x1b\x04\xf4\x01\xe8\x03\x00\x00\x00\x00' # rectangle
  printf '\x03\x00\x00\x00\x00\x00'                         # end
}
wmf > "$tmp/a.wmf"
# The same with a 1 x 1 24-bit bitmap drawn by a DIB stretch block transfer.
{
  wmf | head -c -6
  printf '\x23\x00\x00\x00\x41\x0b'                            # 35 words
  printf '\x20\x00\xcc\x00\x01\x00\x01\x00\x00\x00\x00\x00\x64\x00\x64\x00\x00\x00\x00\x00'
  printf '\x28\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00\x00\x01\x00\x18\x00'
  head -c 24 /dev/zero
  printf '\x00\x00\xff\x00'                                    # one red pixel
  printf '\x03\x00\x00\x00\x00\x00'
} > "$tmp/bitmap.wmf"
picture bmp 0 "$tmp/a.bmp"
picture bmp-palette 0 "$tmp/p.bmp"
picture dib 1 "$tmp/a.dib"
picture ico 2 "$tmp/a.ico"
picture wmf 4 "$tmp/a.wmf"
picture wmf-bitmap 4 "$tmp/bitmap.wmf"
picture png 5 "$tmp/a.png"
picture jpg 6 "$tmp/a.jpg"
picture gif 7 "$tmp/a.gif"
picture svg 8 "$tmp/a.svg"

# --- the "Lexicard" settings file -------------------------------------------------
cat <<'INI' | put fuzz_settings format
[Margins]
Meas=1
Top=2
Bottom=2
Left=1.5
Right=1.5
[Align]
Meas=0
Left=False
Shift=0.25
[Padding]
Meas=0
Amount=0.1
[Lines]
Flashcard%20Front=2
Flashcard%20Back=3
[FrontFont]
Name=Arial
Size=14
Bold=True
Italic=False
Underline=False
INI
printf '[Margins]\nTop=1,5\n[Lines]\nBingo%%20Card=2.5\n' | put fuzz_settings decimal-comma

# --- other tools' lists: the first byte picks the name (csv, txt, tsv, kvtml, none) ---
imported() { # imported NAME INDEX: standard input is the file
  { printf "\\x$(printf '%02x' "$2")"; cat; } | put fuzz_import "$1"
}
fixtures=../tests/lists/fixtures/import
imported csv 0 < "$fixtures/spreadsheet.csv"
imported annotated 1 < "$fixtures/annotated.txt"
imported kvtml 3 < "$fixtures/three_languages.kvtml"
imported kvtml-first-version 3 < "$fixtures/first_version.kvtml"
printf 'der Hund\tthe dog\r\ndie Katze\tthe cat\r\n' | imported tabbed 2
printf 'pomme;apple\npoire;pear\n' | imported semicolons 4
printf '\xff\xfe' > "$tmp/utf16.txt"
printf 'caf\xc3\xa9,coffee\n\xe6\x97\xa5,sun\n' | iconv -f UTF-8 -t UTF-16LE >> "$tmp/utf16.txt"
imported utf16 1 < "$tmp/utf16.txt"
printf 'na\xefve,cr\xe8me\n' | imported windows-1252 0

# Hostile shapes the readers must refuse quickly: nesting, entity floods, attribute
# floods, long fields (small here; the fuzzer grows them).
kv() { # kv DTD FIELD: a vocabulary document of one entry
  printf '<?xml version="1.0"?>%s<kvtml version="2.0"><entries><entry><translation id="0"><text>cat</text></translation><translation id="1"><text>%s</text></translation></entry></entries></kvtml>' "$1" "$2"
}
rep() { # rep TEXT N: TEXT N times
  local i out=''
  for ((i = 0; i < $2; i++)); do out+=$1; done
  printf '%s' "$out"
}
kv '' "$(rep '<a>' 300)x$(rep '</a>' 300)" | imported kvtml-nested 3
printf '<kvtml><e><o>%sx%s</o><t>y</t></e></kvtml>' "$(rep '<a>' 300)" "$(rep '</a>' 300)" |
  imported kvtml-first-version-nested 3
kv "<!DOCTYPE kvtml [<!ENTITY big \"$(rep x 4000)\"><!ENTITY two \"&big;&big;\">]>" \
  "$(rep '&big;' 20)&two;" | imported kvtml-entities 3
kv '' "<a$(for i in $(seq 300); do printf ' a%d="1"' "$i"; done)/>" | imported kvtml-attributes 3
kv '<!DOCTYPE kvtml SYSTEM "kvtml2.dtd">' 'x&nbsp;y' | imported kvtml-external-entity 3
printf '<kvtml version="2.0"><entries><entry><translation id="2147483647"><text>cat</text></translation><translation><text>pet</text></translation></entry></entries></kvtml>' |
  imported kvtml-largest-identifier 3
{ printf 'cat,'; rep x 40000; printf '\n'; } | imported csv-long-field 0
{ printf '#separator:tab\n#html:true\ncat\t'; rep '&' 5000; printf '\n'; } | imported html-ampersands 1
printf '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="9" height="9"><image width="9" height="9" xlink:href="/dev/zero"/><image width="9" height="9" href="data:image/png;base64,%s"/></svg>' \
  "$(base64 -w0 "$tmp/a.png")" > "$tmp/image.svg"
picture svg-image 8 "$tmp/image.svg"
printf '<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9">%s</svg>' \
  "$(rep '<g>' 300)$(rep '</g>' 300)" > "$tmp/nested.svg"
picture svg-nested 8 "$tmp/nested.svg"
# Every other way a drawing names a file: another file's elements, paint, style sheets
# (attribute, element, @import, processing instruction), fonts, an external document
# type and entity, Tiny 1.2 elements, and a drawing held as an image that names one.
svg_open='<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="9" height="9">'
printf '<?xml version="1.0"?><?xml-stylesheet href="/dev/zero" type="text/css"?><!DOCTYPE svg [<!ENTITY e SYSTEM "/dev/zero">]>%s<style>@import url(/dev/zero); rect { fill: url(/dev/zero#g) }</style><rect id="r" width="9" height="9" style="fill:url(/dev/zero#g)"/><use xlink:href="/dev/zero#a"/><use href="#r"/><font-face font-family="F"><font-face-src><font-face-uri xlink:href="/dev/zero#f"/></font-face-src></font-face><text font-family="F">&e;<tref xlink:href="/dev/zero#t"/></text><animation width="9" height="9" xlink:href="/dev/zero"/><prefetch xlink:href="/dev/zero"/></svg>' \
  "$svg_open" > "$tmp/references.svg"
picture svg-references 8 "$tmp/references.svg"
printf '%s<image width="9" height="9" xlink:href="data:image/svg+xml;base64,%s"/></svg>' "$svg_open" \
  "$(base64 -w0 "$tmp/image.svg")" > "$tmp/held.svg"
picture svg-held-drawing 8 "$tmp/held.svg"
# PNG files decoded straight into a smaller picture (over 2,000,000 pixels), one of
# them interlaced, and a drawing holding one.
convert -size 1500x1400 gradient:red-blue -depth 8 "PNG24:$tmp/large.png"
convert -size 1500x1400 gradient:red-blue -interlace PNG -depth 8 "PNG24:$tmp/large-interlaced.png"
picture png-large 5 "$tmp/large.png"
picture png-large-interlaced 5 "$tmp/large-interlaced.png"
printf '%s<image width="9" height="9" xlink:href="data:image/png;base64,%s"/></svg>' "$svg_open" \
  "$(base64 -w0 "$tmp/large.png")" > "$tmp/held-png.svg"
picture svg-held-large-png 8 "$tmp/held-png.svg"
# A metafile whose text is markup.
{
  wmf | head -c -6
  printf '\x16\x00\x00\x00\x21\x05\x20\x00</text><image href="/dev/zero"/>\x64\x00\x64\x00'
  printf '\x03\x00\x00\x00\x00\x00'
} > "$tmp/text.wmf"
picture wmf-text-markup 4 "$tmp/text.wmf"

# --- findings ---------------------------------------------------------------------
# A 24-bit bitmap record whose colour count claims 4 billion colours (the library
# allocated a palette of 12 GB for it).
{
  wmf | head -c -6
  printf '\x23\x00\x00\x00\x41\x0b'
  head -c 20 /dev/zero
  printf '\x28\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00\x00\x01\x00\x18\x00'
  head -c 16 /dev/zero; printf '\xff\xff\xff\xff'; head -c 4 /dev/zero
  printf '\x00\x00\xff\x00'
  printf '\x03\x00\x00\x00\x00\x00'
} > "$tmp/colours.wmf"
picture_finding wmf-billions-of-colours 4 "$tmp/colours.wmf"
# A DIB bit block transfer of exactly 11 words: the library reads a bitmap header
# from where the record has already ended.
{
  wmf | head -c -6
  printf '\x0b\x00\x00\x00\x40\x09'; head -c 16 /dev/zero
  printf '\x03\x00\x00\x00\x00\x00'
} > "$tmp/blit.wmf"
picture_finding wmf-blit-of-11-words 4 "$tmp/blit.wmf"
# Set DIB to device: the record asks for 65535 x 65535 pixels of a 1 x 1 bitmap.
{
  wmf | head -c -6
  printf '\x24\x00\x00\x00\x33\x0d'
  printf '\x00\x00\xff\xff\xff\xff'; head -c 12 /dev/zero
  printf '\x28\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00\x00\x01\x00\x08\x00'
  head -c 16 /dev/zero; printf '\x01\x00\x00\x00'; head -c 4 /dev/zero
  head -c 8 /dev/zero
  printf '\x03\x00\x00\x00\x00\x00'
} > "$tmp/device.wmf"
picture_finding wmf-dib-to-device-65535 4 "$tmp/device.wmf"
# A bitmap header of 2^31 - 1 pixels each way: stride times height overflowed.
{
  head -c 18 "$tmp/a.bmp"
  printf '\xff\xff\xff\x7f\xff\xff\xff\x7f\x01\x00\x20\x00'
  tail -c +31 "$tmp/a.bmp"
} > "$tmp/huge.bmp"
picture_finding bmp-2g-pixels 0 "$tmp/huge.bmp"
# An SVG drawing 200 million pixels wide: its size in twips overflowed.
printf '<svg xmlns="http://www.w3.org/2000/svg" width="200000000" height="10"/>' > "$tmp/wide.svg"
picture_finding svg-200-million-wide 8 "$tmp/wide.svg"

# Huge numbers in the settings: margins and padding overflowed the rounding to whole
# twips; a line width of 32767 pixels is a pen Qt refuses.
printf '[Margins]\nTop=1e9\nLeft=1e9\n' | finding fuzz_settings margins-1e9
printf '[Padding]\nAmount=1e9\n[Align]\nShift=-1e9\n' | finding fuzz_settings padding-1e9
printf '[Lines]\nFlashcard%%20Front=32767\n' | finding fuzz_settings line-width-32767
printf '[Margins]\nMeas=1\nTop=30\nBottom=30\n' | finding fuzz_settings margins-beyond-page
# A font below a pixel had no glyphs: every character searched all families for one.
printf '[FrontFont]\nName=Arial\nSize=.1\n' | finding fuzz_settings font-size-0.1

# A list whose lines end in CR alone.
printf '5\r5\r1\r"apple"\r"fruit"\r' | finding fuzz_listfile cr-line-ends

# Entries whose first word begins with '<' or '#' were exported unquoted, so the
# exported file read back as XML or as settings lines and was refused.
printf '\x01#deck column:1\nchat\t<b>cat</b>\tFrench\nchien\t#separator:tab\tFrench\n' |
  finding fuzz_import first-word-looks-like-markup
# UTF-16 with a lone surrogate: kept in the entry, it was saved as '?'.
printf '\x01\xff\xfex\x00\x00\xdc,\x00y\x00\n\x00' | finding fuzz_import utf16-lone-surrogate
# A word holding tabs, exported unquoted as CSV, made the reader take tab for the
# separator of the exported file.
printf '\x00a"\r\n"b\t\tc\t\t' | finding fuzz_import word-with-tabs-in-csv
# A byte-order mark as the only text of a word: exported, it read back as the file's own.
printf '\x04,s\r\n\xef\xbb\xbf' | finding fuzz_import byte-order-mark-as-word

# Text with nothing to draw: runs of zero-width spaces and bidirectional controls were
# shaped again and again (minutes for one entry).
{
  printf '6\r\n22\r\n2\r\n"'
  for _ in $(seq 2000); do printf '\xe2\x80\x8b'; done
  printf '"\r\n"a'
  for _ in $(seq 200); do printf '\xe2\x80\xaa\xe2\x80\xab\xe2\x80\xac\xe2\x80\xae\xe2\x81\xa6\xe2\x81\xa9\xe2\x80\x8e\xe2\x80\x8f\xd7\x90'; done
  printf '"\r\n"cat"\r\n"a pet"\r\n'
} | put fuzz_listfile invisible-runs
{
  printf '\x00'
  for _ in $(seq 2000); do printf '\xe2\x80\x8b'; done
  printf ',=1+1\r\n@cat,-5\r\n+dog,-a pet\r\n'
} | put fuzz_import invisible-and-formula-cells
# A font name longer than any real one; a size so large that shrinking tried every
# half point down to 6 (thousands of fonts kept).
{ printf '[FrontFont]\nName='; head -c 5000 /dev/zero | tr '\0' A; printf '\n'; } |
  finding fuzz_settings font-name-5000
printf '[Text]\nShrink=True\n[FrontFont]\nSize=1638\n[BackFont]\nSize=1638\n' |
  finding fuzz_settings shrink-from-1638

# --- font files -------------------------------------------------------------------
# A font whose character map points past its last glyph (made by
# tests/tools/fixtures/make-short-map-font.py): such words printed blank, and the
# PDF's codes without widths kept a reader busy for minutes.
put fuzz_font character-map-past-glyphs < ../tests/tools/fixtures/short-map.ttf
