# A CUPS scheduler of the tests' own: configuration, spool, logs and PDF output in one
# temporary folder, listening only on a socket there. The machine's printers and
# settings are never touched. Sourced by test.sh.
# shellcheck shell=bash

# Queues: LexicardPDF writes every job as a PDF file; LexicardDuplex does the same but
# says it prints on both sides, so a double-sided job can be seen on its way.
lexicard_print_system_start() {
  LEXICARD_PRINT_SYSTEM_WHY=
  if [ "$(id -u)" != 0 ]; then
    LEXICARD_PRINT_SYSTEM_WHY="the PDF queue needs root (its backend runs as root)"
    return 1
  fi
  local cupsd ppd
  cupsd=$(command -v cupsd || echo /usr/sbin/cupsd)
  ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
  if [ ! -x "$cupsd" ] || [ ! -x /usr/lib/cups/backend/cups-pdf ] || [ ! -f "$ppd" ]; then
    LEXICARD_PRINT_SYSTEM_WHY="cups or printer-driver-cups-pdf is not installed"
    return 1
  fi
  local dir
  dir=$(mktemp -d "${TMPDIR:-/tmp}/lexicard-cups.XXXXXX") || return 1
  chmod 755 "$dir"
  mkdir -p "$dir/etc/ppd" "$dir/spool/tmp" "$dir/cache" "$dir/state" "$dir/log" "$dir/pdf" \
    "$dir/cups-pdf-spool"
  chmod 1777 "$dir/pdf" "$dir/spool/tmp"
  cat >"$dir/etc/cups-files.conf" <<CONF
ServerRoot $dir/etc
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
SystemGroup root
Printcap $dir/etc/printcap
CONF
  cat >"$dir/etc/cupsd.conf" <<CONF
Listen $dir/cups.sock
Browsing No
LogLevel info
PreserveJobHistory Yes
PreserveJobFiles Yes
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
CONF
  # cups-pdf reads its settings from one fixed place; inside the scheduler's own mount
  # namespace that place shows ours, so the PDFs land in our folder.
  cat >"$dir/etc/cups-pdf.conf" <<CONF
Out $dir/pdf
Spool $dir/cups-pdf-spool
AnonDirName $dir/pdf
Grp root
CONF
  if [ ! -f /etc/cups/cups-pdf.conf ]; then
    LEXICARD_PRINT_SYSTEM_WHY="/etc/cups/cups-pdf.conf is missing"
    return 1
  fi
  unshare --mount --propagation private sh -c \
    'mount --bind "$1/etc/cups-pdf.conf" /etc/cups/cups-pdf.conf && exec "$2" -f -c "$1/etc/cupsd.conf" -s "$1/etc/cups-files.conf"' \
    sh "$dir" "$cupsd" >"$dir/log/cupsd.out" 2>&1 &
  LEXICARD_PRINT_SYSTEM_PID=$!
  LEXICARD_PRINT_SYSTEM_DIR=$dir
  local i
  for i in $(seq 100); do
    [ -S "$dir/cups.sock" ] && CUPS_SERVER="$dir/cups.sock" lpstat -r 2>/dev/null | grep -q "scheduler is running" && break
    kill -0 "$LEXICARD_PRINT_SYSTEM_PID" 2>/dev/null || break
    sleep 0.1
  done
  if ! CUPS_SERVER="$dir/cups.sock" lpstat -r 2>/dev/null | grep -q "scheduler is running"; then
    LEXICARD_PRINT_SYSTEM_WHY="the scheduler did not start: $(tail -n 3 "$dir/log/cupsd.out" "$dir/log/error_log" 2>/dev/null | tr '\n' ' ')"
    lexicard_print_system_stop
    return 1
  fi
  sed -e 's/^\*ModelName:.*/*ModelName: "Lexicard duplex test queue"/' "$ppd" >"$dir/duplex.ppd"
  cat >>"$dir/duplex.ppd" <<'PPD'
*OpenUI *Duplex/Two-Sided: PickOne
*DefaultDuplex: None
*Duplex None/Off: "<</Duplex false>>setpagedevice"
*Duplex DuplexNoTumble/Long Edge: "<</Duplex true/Tumble false>>setpagedevice"
*Duplex DuplexTumble/Short Edge: "<</Duplex true/Tumble true>>setpagedevice"
*CloseUI: *Duplex
PPD
  if ! CUPS_SERVER="$dir/cups.sock" lpadmin -p LexicardPDF -E -v cups-pdf:/ -P "$ppd" ||
    ! CUPS_SERVER="$dir/cups.sock" lpadmin -p LexicardDuplex -E -v cups-pdf:/ -P "$dir/duplex.ppd" ||
    ! CUPS_SERVER="$dir/cups.sock" lpadmin -d LexicardPDF; then
    LEXICARD_PRINT_SYSTEM_WHY="the test queues could not be added"
    lexicard_print_system_stop
    return 1
  fi
  export LEXICARD_TEST_CUPS_SERVER="$dir/cups.sock"
  export LEXICARD_TEST_CUPS_OUTPUT="$dir/pdf"
  export LEXICARD_TEST_CUPS_PAGE_LOG="$dir/log/page_log"
  export LEXICARD_TEST_CUPS_SPOOL="$dir/spool"
  return 0
}

lexicard_print_system_stop() {
  if [ -n "${LEXICARD_PRINT_SYSTEM_PID:-}" ]; then
    kill "$LEXICARD_PRINT_SYSTEM_PID" 2>/dev/null
    wait "$LEXICARD_PRINT_SYSTEM_PID" 2>/dev/null
    LEXICARD_PRINT_SYSTEM_PID=
  fi
  if [ -n "${LEXICARD_PRINT_SYSTEM_DIR:-}" ]; then
    rm -rf "$LEXICARD_PRINT_SYSTEM_DIR"
    LEXICARD_PRINT_SYSTEM_DIR=
  fi
}
