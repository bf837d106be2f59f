#!/bin/sh
# Checks the include graph of src/: every include goes to the folder itself or to a
# layer below it; no two files (header or source) include each other's module; the
# widget-free folders reach no window, message box, error report or window trap (their
# traps hand failures to the caller's handler); and the open list has no global
# accessor. Prints what breaks the rules; exits 1 when anything does.
# Run by the tests, or by hand: tools/check-layers.sh
cd "$(dirname "$0")/../src" || exit 2

# What each folder may include (besides itself), lowest layer first.
allowed() {
    case "$1" in
    core) echo "" ;;
    lists) echo "core" ;;
    cards) echo "core lists" ;;
    format) echo "core" ;;
    pictures) echo "core" ;;
    print) echo "core lists cards format pictures" ;;
    output) echo "core lists cards format pictures print" ;;
    editors) echo "core lists" ;;
    speech) echo "core lists" ;;
    speech/ui) echo "core lists speech widgets" ;;
    widgets) echo "core" ;;
    format/ui) echo "core format widgets" ;;
    print/ui) echo "core lists cards format pictures print output widgets format/ui" ;;
    editors/ui) echo "core lists cards format pictures editors speech widgets speech/ui" ;;
    cards/ui) echo "core lists cards speech widgets speech/ui" ;;
    app) echo "core lists cards format pictures print output editors speech widgets format/ui print/ui editors/ui cards/ui speech/ui" ;;
    *) echo "?" ;;
    esac
}

# Folders whose code returns its failures and messages to the windows above it.
widget_free() {
    case "$1" in lists | cards | format | pictures | print | output | editors | speech) return 0 ;; *) return 1 ;; esac
}

# Rooms that only read and write files hold no trap of their own either: their failures
# go back to the caller as values.
trap_free() {
    case "$1" in pictures | output) return 0 ;; *) return 1 ;; esac
}
person_headers='core/UserInterface\.h|core/ErrorReporter\.h|core/ErrorTrap\.h'
widget_headers='<(QtWidgets/.*|QWidget|QDialog|QMainWindow|QMessageBox|QApplication|QLabel|QPushButton|QLineEdit|QListWidget|QListView|QTreeView|QComboBox|QCheckBox|QRadioButton|QMenu|QMenuBar|QFileDialog|QProgressDialog|QScrollArea|QSpinBox|QGroupBox|QBoxLayout|QVBoxLayout|QHBoxLayout|QGridLayout|QTextBrowser|QPlainTextEdit|QAbstractButton|QAbstractItemView|QFrame|QStatusBar|QToolBar|QStyle|QPrinter|QPrintDialog|QPageSetupDialog|QFontDialog)>'

# The module a file belongs to: its path without the extension.
module() { echo "${1%.*}"; }

status=0
files=$(find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||' | sort)
for file in $files; do
    folder=$(dirname "$file")
    [ "$folder" = . ] && continue # main.cpp sits on top of everything
    if trap_free "$folder"; then
        grep -En '^#include "core/StepTrap\.h"' "$file" | sed "s|^|holds a trap: $file:|" | grep . && status=1
    fi
    if widget_free "$folder"; then
        grep -En "^#include (\"($person_headers)\"|$widget_headers)" "$file" |
            sed "s|^|reaches the person: $file:|" | grep . && status=1
    fi
    for target in $(sed -n 's|^#include "\([a-z]*/[^"]*\)".*|\1|p' "$file"); do
        to=$(dirname "$target")
        # Two modules that include each other, through their headers or their sources.
        other=$(module "$target")
        if [ "$other" != "$(module "$file")" ]; then
            for back in "$other.h" "$other.cpp"; do
                if [ -f "$back" ] && grep -q "^#include \"$(module "$file").h\"" "$back"; then
                    echo "cycle: $file and $back include each other"; status=1
                fi
            done
        fi
        [ "$to" = "$folder" ] && continue
        case " $(allowed "$folder") " in
        *" $to "*) ;;
        *) echo "layer: $file includes $target"; status=1 ;;
        esac
    done
done

# The windows are handed the open list; nothing reaches it through a global.
grep -rnE 'static ListDocument|^(inline )?ListDocument &[A-Za-z_]+\(\)' --include='*.h' --include='*.cpp' . &&
    { echo "global accessor of the open list (above)"; status=1; }
exit $status
