#!/usr/bin/env bash
# Checks a built Debian package as a school's administrator would meet it:
#   tests/package/check-package.sh lexicard_<version>_amd64.deb [--install]
# its file list (package-files.txt beside this script), its desktop and software centre
# data, lintian, and that the unpacked lexicard-render makes cards from the unpacked
# sample lists. With --install, as root, it also installs the package with apt-get,
# runs the installed programs and removes the package again.
set -eu
deb=$(realpath "$1")
install=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
dpkg-deb -x "$deb" "$root"
fail() { echo "check-package: $*" >&2; exit 1; }

echo "== file list"
# One byte order for both lists, whatever the locale.
# The picture library's thousands of pictures and index files are counted, not listed.
library=/usr/share/lexicard/library
(cd "$root" && find . ! -type d | sed 's|^\.||' | grep -Ev "^$library/(color|outline|index)/" |
  LC_ALL=C sort) >"$work/files.txt"
LC_ALL=C sort "$here/package-files.txt" >"$work/expected.txt"
diff -u "$work/expected.txt" "$work/files.txt" ||
  fail "the package's files differ from tests/package/package-files.txt (- missing, + unexpected)"
colour=$(find "$root$library/color" -name '*.svg' | wc -l)
outline=$(find "$root$library/outline" -name '*.svg' | wc -l)
languages=$(find "$root$library/index" -name '*.index' | wc -l)
[ "$colour" -gt 1000 ] && [ "$outline" = "$colour" ] ||
  fail "the picture library holds $colour colour and $outline outline pictures"
[ "$languages" -gt 100 ] && [ -s "$root$library/index/en.index" ] ||
  fail "the picture library names its pictures in $languages languages"
# Nothing of the machine that built it: no path of the source tree in any file (the
# programs keep their paths as UTF-16 text, hence strings -el).
while IFS= read -r -d '' f; do
  { cat "$f"; strings -a -el "$f"; } | grep -qF "$repo" && fail "$f names the source tree $repo"
done < <(find "$root" -type f -print0)
for program in lexicard lexicard-render; do
  strings -a -el "$root/usr/bin/$program" | grep -qx /usr/share/lexicard ||
    fail "$program does not look in /usr/share/lexicard"
done

echo "== desktop entry, software centre data"
desktop=$root/usr/share/applications/org.lexicard.Lexicard.desktop
desktop-file-validate "$desktop"
exec_program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$root/usr/bin/$exec_program" ] || fail "the menu entry runs $exec_program, which the package lacks"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.lexicard.Lexicard.metainfo.xml"
version=$(dpkg-deb -f "$deb" Version)
dpkg-deb -f "$deb" Recommends | grep -q "qt6-speech-speechd-plugin" ||
  fail "the package does not recommend the speech engine"
dpkg-deb -f "$deb" Recommends | grep -q "openclipart-svg" ||
  fail "the package does not recommend the clip art gallery"
dpkg-deb -f "$deb" Recommends | grep -q "fonts-noto-color-emoji" ||
  fail "the package does not recommend the colour emoji face"
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/org.lexicard.Lexicard.metainfo.xml" ||
  fail "the software centre data has no release $version"
for program in lexicard lexicard-render; do
  man -l "$root/usr/share/man/man1/$program.1.gz" 2>/dev/null | grep -q "$program $version" ||
    fail "the manual page of $program does not show version $version"
done

echo "== lintian"
lintian --fail-on error "$deb"

echo "== the unpacked lexicard-render on the unpacked sample lists"
render() { # output name, list, options...
  local name=$1 list=$2
  shift 2
  env -u LEXICARD_DATA_DIR -u DISPLAY QT_QPA_PLATFORM=offscreen HOME="$work/home" \
    XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data" \
    "$root/usr/bin/lexicard-render" --seed 1 "$@" --json "$work/$name.json" --pdf "$work/$name.pdf" \
    "$root/usr/share/lexicard/$list"
  [ -s "$work/$name.pdf" ] || fail "$name: no PDF"
  # No message: the list was read and every picture found (a missing one is reported).
  tr -d ' \r\n' <"$work/$name.json" | grep -q '"messages":\[\],"set":{' ||
    fail "$name: $(grep -A3 '"messages"' "$work/$name.json")"
}
"$root/usr/bin/lexicard-render" --version | grep -qx "lexicard-render $version" || fail "--version"
render bingo words.dat --bingo --free --header BINGO --call-list
render flash pictures.dat --flash
# A picture list from the sample words, its pictures found in the unpacked library.
env -u LEXICARD_DATA_DIR -u DISPLAY QT_QPA_PLATFORM=offscreen HOME="$work/home" \
  XDG_CONFIG_HOME="$work/home/config" "$root/usr/bin/lexicard-render" --language en \
  --make-picture-list "$work/made/pictures.dat" --json "$work/made.json" "$root/usr/share/lexicard/words.dat"
grep -q '"matched": true' "$work/made.json" || fail "no picture found for the sample words"
echo "made $(grep -c "" "$work/bingo.json") lines of bingo set, $(stat -c %s "$work/flash.pdf") bytes of picture flash cards"

if [ "$install" = --install ]; then
  echo "== apt-get install"
  if [ "$(id -u)" != 0 ]; then
    echo "not root: the package is not installed here"
  else
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb"
    /usr/bin/lexicard-render --version | grep -qx "lexicard-render $version" || fail "installed --version"
    /usr/bin/lexicard --version | grep -qx "lexicard $version" || fail "installed lexicard --version"
    QT_QPA_PLATFORM=offscreen HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" \
      /usr/bin/lexicard-render --seed 1 --pdf "$work/installed.pdf" /usr/share/lexicard/words.dat
    [ -s "$work/installed.pdf" ] || fail "the installed lexicard-render made no PDF"
    DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq lexicard
  fi
fi
echo "package checked: $(basename "$deb")"
