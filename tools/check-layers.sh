#!/bin/sh
# Checks the include graph of src/: every include goes to the folder itself or
# to a layer below it, and no two headers include each other. Prints what breaks the
# rules; exits 1 when anything does. Run by the tests, or by hand: tools/check-layers.sh
cd "$(dirname "$0")/../src" || exit 2

# What each folder may include (besides itself), lowest layer first.
allowed() {
    case "$1" in
    core) echo "" ;;
    lists) echo "core" ;;
    cards) echo "core lists" ;;
    format) echo "core" ;;
    print) echo "core lists cards format" ;;
    editors) echo "core lists" ;;
    widgets) echo "core" ;;
    format/ui) echo "core format widgets" ;;
    print/ui) echo "core lists cards format print widgets format/ui" ;;
    editors/ui) echo "core lists cards format print editors widgets" ;;
    cards/ui) echo "core lists cards widgets" ;;
    app) echo "core lists cards format print editors widgets format/ui print/ui editors/ui cards/ui" ;;
    *) echo "?" ;;
    esac
}

status=0
for file in $(find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||' | sort); do
    folder=$(dirname "$file")
    [ "$folder" = . ] && continue # main.cpp sits on top of everything
    for target in $(sed -n 's|^#include "\([a-z]*/[^"]*\)".*|\1|p' "$file"); do
        to=$(dirname "$target")
        # Two headers that include each other.
        case "$file" in *.h)
            if [ -f "$target" ] && grep -q "^#include \"$file\"" "$target"; then
                echo "cycle: $file and $target include each other"; status=1
            fi ;;
        esac
        [ "$to" = "$folder" ] && continue
        case " $(allowed "$folder") " in
        *" $to "*) ;;
        *) echo "layer: $file includes $target"; status=1 ;;
        esac
    done
done
exit $status
