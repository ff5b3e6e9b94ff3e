#!/usr/bin/env bash
# The program as a user gets it from its Debian package: the package is made from the build,
# unpacked into a temporary root, and the installed program is started on a private X display
# with a fresh home. It opens a saved reading given on its command line, saves it again with a
# comment, saves an edited meaning and is closed from its menu. Everything it wrote must be in the
# per-user folders, nothing under the installed program's folders.
#   run.sh <build folder>
set -euo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
xvfb=""
app=""
cleanup() {
    [ -n "$app" ] && { kill "$app" 2>/dev/null; wait "$app" 2>/dev/null; } || true
    # Waited for: a server still shutting down would take a new one's socket with it.
    [ -n "$xvfb" ] && { kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; } || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# Waits until a window of that title is up, or gone.
shown() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
waitfor() {
    for _ in $(seq 300); do shown "$1" && { sleep 0.3; return 0; }; sleep 0.1; done
    fail "no window '$1' came up"
}
waitgone() {
    for _ in $(seq 300); do shown "$1" || return 0; sleep 0.1; done
    fail "the window '$1' did not close"
}

# The package, unpacked where nothing else lives.
(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null)
deb=$(ls "$work"/package/quorvane_*.deb)
dpkg-deb -x "$deb" "$work/root"
program="$work/root/usr/bin/quorvane"
[ -x "$program" ] || fail "the package holds no usr/bin/quorvane"
snapshot() { (cd "$work/root" && find . -printf '%p %s %T@\n' | sort); }
snapshot >"$work/before"

# A fresh user, and a reading to open: the Single Card spread with card 5 upright.
export HOME="$work/home"
mkdir -p "$HOME"
unset XDG_DATA_HOME XDG_CACHE_HOME XDG_CONFIG_HOME
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
{
    printf '\xEF\xBB\xBF1\r\nSingle Card\r\nVelloran\r\n78,0,0,0,0\r\n'
    for n in $(seq 0 77); do
        if [ "$n" -eq 5 ]; then printf '5,0,0\r\n'; else printf '%s,0,1\r\n' "$n"; fi
    done
    printf '5,0\r\n'
} >"$work/given.reading"

# A display of its own: Xvfb picks a free number and tells it.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -1 "$work/display")"
ready=""
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && ready=1 && break; sleep 0.1; done
[ -n "$ready" ] || fail "the display $DISPLAY does not answer"

QT_QPA_PLATFORM=xcb LANG=C.UTF-8 "$program" "$work/given.reading" >"$work/program.log" 2>&1 &
app=$!
window=""
for _ in $(seq 300); do
    window=$(xdotool search --pid "$app" --name '^Quorvane$' 2>/dev/null | head -1) && [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { cat "$work/program.log" >&2; fail "the installed program showed no window"; }
sleep 2 # the reading given on the command line is laid once the window is up

# Readings > Save...: a comment, then the file dialog's own name in the per-user Saved folder.
xdotool windowfocus --sync "$window"
xdotool key ctrl+s
waitfor Comments
xdotool type --delay 20 "Asked at the installed program"
xdotool key Tab Return
waitfor "Save As"
xdotool key Return
waitgone "Save As"

# The card on the table: a click opens its meaning window; an edit, then closing the window asks
# to save (OK) and where (OK: with the current deck).
xdotool mousemove 577 480 click 1
waitfor "V. The Hierophant"
xdotool type --delay 20 "My own words."
xdotool key Escape
waitfor "Save changes"
xdotool key Return
waitfor Save
xdotool key Return
waitgone "V. The Hierophant"

# Readings > Exit, so the settings are written and the scratch files go.
xdotool mousemove 25 10 click 1
sleep 0.5
xdotool key Up Return
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "the program did not close from its menu"
app=""

data="$HOME/.local/share/quorvane"
ls "$data"/Saved/*.reading >/dev/null 2>&1 || fail "no reading saved in $data/Saved"
grep -q "Asked at the installed program" "$data"/Saved/*.reading || fail "the saved reading lacks its comment"
[ -f "$data/Pics/Velloran/5.txt" ] || fail "the meaning was not saved in $data/Pics/Velloran"
grep -q "My own words." "$data/Pics/Velloran/5.txt" || fail "the saved meaning lacks the edit"
[ -f "$HOME/.config/Ostrelmark/Tarot.reg" ] || fail "the settings were not written"
snapshot >"$work/after"
diff -u "$work/before" "$work/after" >&2 || fail "something was written under the installed program"
echo "installed program: reading and meaning saved per user, nothing written under $work/root"
