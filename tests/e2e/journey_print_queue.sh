#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Printing to a real print queue by keys alone. The journey starts a CUPS
# server of its own (its own configuration, spool and socket; the system's
# server is not asked) with one cups-pdf queue, the program sees only that
# server, and the user opens the preview (Ctrl+P), chooses the queue in the
# printer box (Tab, Tab, Alt+Down, Home, Enter) and prints (Ctrl+P).
# Checked: the job the program handed the queue is the vector page (the month
# heading found as text, no picture), and the queue turns it into a PDF of
# one page with its text in embedded fonts and no picture at all.
source "$(dirname "$0")/lib.sh"
APP=${1:?usage: $0 path/to/biorhythms}

e2e_init print_queue
E2E_BUDGET=100
export E2E_HOME=$E2E_WORK/home
mkdir -p "$E2E_HOME"
for tool in cupsd lpadmin lpstat pdftotext pdfimages pdffonts pdfinfo; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup.sh installs it)"
done
BACKEND=/usr/lib/cups/backend/cups-pdf
[[ -e "$BACKEND" ]] || fail "cups-pdf is not installed (scripts/setup.sh installs printer-driver-cups-pdf)"
PPD=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[[ -r "$PPD" ]] || fail "the cups-pdf queue's description $PPD is missing"
# The cups-pdf backend writes its files as root only, so a server that can
# run it must be started as root.
(($(id -u) == 0)) || skip "cups-pdf prints only through a CUPS server run as root, and this journey is not root"

# The server: everything in the journey's folder; the filters, which run
# as another user, get a temporary folder they may write to.
CUPS=$E2E_WORK/cups
rm -rf "$CUPS"
mkdir -p "$CUPS"/{etc,spool,cache,state,log,tmp}
chmod 0755 "$CUPS" "$CUPS"/{etc,spool,cache,state,log}
chmod 1777 "$CUPS/tmp"
SOCKET=$CUPS/cups.sock
cat >"$CUPS/etc/cupsd.conf" <<EOF
Listen $SOCKET
LogLevel info
WebInterface No
Browsing No
DefaultAuthType None
PreserveJobFiles Yes
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
cat >"$CUPS/etc/cups-files.conf" <<EOF
ServerRoot $CUPS/etc
RequestRoot $CUPS/spool
TempDir $CUPS/tmp
CacheDir $CUPS/cache
StateDir $CUPS/state
AccessLog $CUPS/log/access_log
ErrorLog $CUPS/log/error_log
PageLog $CUPS/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
SystemGroup root
EOF
cupsd -f -c "$CUPS/etc/cupsd.conf" -s "$CUPS/etc/cups-files.conf" >"$CUPS/log/cupsd.out" 2>&1 &
remember_pid $!
CUPSD_PID=$!
export CUPS_SERVER=$SOCKET
cups_up() { kill -0 "$CUPSD_PID" 2>/dev/null && lpstat -r 2>/dev/null | grep -q "is running"; }
for _ in $(seq 1 100); do
    cups_up && break
    kill -0 "$CUPSD_PID" 2>/dev/null || break
    sleep 0.1
done
cups_up || skip "cupsd cannot run here: $(tail -3 "$CUPS/log/cupsd.out" "$CUPS/log/error_log" 2>/dev/null | tr '\n' ' ')"
QUEUE=Biorhythms_PDF
lpadmin -p "$QUEUE" -E -v cups-pdf:/ -P "$PPD" 2>>"$CUPS/log/lpadmin.log" || fail "lpadmin could not add the queue"
lpadmin -d "$QUEUE" 2>>"$CUPS/log/lpadmin.log" || fail "lpadmin could not make the queue the default"
log "CUPS server on $SOCKET with the cups-pdf queue $QUEUE"

# Where cups-pdf puts a job of this user: ~/PDF of the user's account (not
# the journey's HOME), or the folder for users it does not know.
ACCOUNT_HOME=$(getent passwd "$(id -un)" | cut -d: -f6)
OUT_DIRS=("$ACCOUNT_HOME/PDF" /var/spool/cups-pdf/ANONYMOUS)
MARK=$E2E_WORK/before-print
touch "$MARK"

start_x
write_settings "15.06.1976 Иван"
start_app "$APP"
wait_window MAIN find_window_titled "Биоритмы  Иван (15.06.1976)"
wait_picture shot "$MAIN" main chart_painted
xdotool mousemove 1270 1010               # away from every window: keys only

keys "$MAIN" ctrl+p
wait_window PREVIEW find_window_titled "Предпросмотр и Печать"
sheet_composed() { (($(count_colour "$1" "#FFFF00") > 1000)); }
wait_picture sheet "$PREVIEW" sheet sheet_composed
sleep 1.5                                  # the opening animation ends
# The focus starts on the month; Tab, Tab reach the printer box, whose first
# entry is the only queue.
keys "$PREVIEW" Tab Tab alt+Down
sleep 0.3
keys "$PREVIEW" Home Return
sleep 0.3
keys_then_release "$PREVIEW" ctrl+p

# The job: handed to the queue, then done.
job_listed() { lpstat -W all -o "$QUEUE" | grep -q "^$QUEUE-"; }
wait_for "the print job at the queue" "$E2E_TIMEOUT" job_listed
JOB=$(lpstat -W all -o "$QUEUE" | awk '{print $1}' | head -1)
JOB_ID=${JOB##*-}
job_done() { lpstat -W completed -o "$QUEUE" | grep -q "^$JOB "; }
wait_for "job $JOB to complete" 60 job_done
log "ok: job $JOB printed"

# What the program sent: the vector page, its text as text.
SENT=$CUPS/spool/$(printf 'd%05d-001' "$JOB_ID")
[[ -s "$SENT" ]] || fail "the job's document $SENT was not kept"
expect_eq "the document the program sent" "$(head -c 5 "$SENT")" "%PDF-"
sent_text=$(pdftotext "$SENT" - 2>/dev/null)
grep -q "Месяц Декабрь" <<<"$sent_text" || fail_later "the sent page has no text 'Месяц Декабрь': $(head -c 200 <<<"$sent_text")"
grep -q "Иван" <<<"$sent_text" || fail_later "the sent page has no text 'Иван'"
expect_eq "pictures in the sent page" "$(pdfimages -list "$SENT" | tail -n +3 | wc -l)" 0

# What the queue wrote.
found_output()
{
    local d
    for d in "${OUT_DIRS[@]}"; do
        find "$d" -maxdepth 1 -name "*job_${JOB_ID}.pdf" -newer "$MARK" 2>/dev/null
    done | head -1 | grep .
}
wait_for "the queue's PDF" "$E2E_TIMEOUT" found_output
OUT=$(found_output)
cp "$OUT" "$E2E_WORK/queue.pdf"
rm -f "$OUT"
OUT=$E2E_WORK/queue.pdf
log "the queue wrote $(stat -c %s "$OUT") bytes"
expect_eq "pages the queue wrote" "$(pdfinfo "$OUT" | sed -n 's/^Pages: *//p')" 1
expect_eq "pictures in the queue's PDF" "$(pdfimages -list "$OUT" | tail -n +3 | wc -l)" 0
fonts=$(pdffonts "$OUT" | tail -n +3)
[[ -n "$fonts" ]] || fail_later "the queue's PDF has no font: its text is not text"
if grep -qv " yes " <<<"$fonts"; then
    fail_later "a font of the queue's PDF is not embedded: $fonts"
fi

keys_then_release "$PREVIEW" Escape
wait_window_gone "$PREVIEW"
keys_then_release "$MAIN" alt+F4
wait_app_exit
expect_eq "exit status" "$APP_STATUS" 0
passed
