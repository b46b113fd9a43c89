#!/bin/sh
# Installs the build into a scratch prefix and checks what a desktop needs of
# it: the desktop entry starting the installed game, the wave files in the
# data folder where the game finds them from its own place, the icons and
# the metainfo. (tests/package plays the installed copy.)
#   check_install.sh BUILD APP_ID BINDIR WAVE...
set -eu
build=$1
app_id=$2
bindir=$3
shift 3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

entry=$prefix/share/applications/$app_id.desktop
[ -f "$entry" ] || { echo "no desktop entry $app_id.desktop" >&2; exit 1; }
exec_path=$(sed -n 's/^Exec=//p' "$entry")
[ "$exec_path" = "$prefix/$bindir/sledloop" ] || { echo "Exec=$exec_path" >&2; exit 1; }
[ -x "$exec_path" ] || { echo "$exec_path is not a program" >&2; exit 1; }
# The game finds its sounds wherever it is started: no working directory.
! grep -q '^Path=' "$entry" || { echo "the entry sets Path=" >&2; exit 1; }
for wave in "$@"; do
    head -c 4 "$prefix/share/sledloop/$wave" | grep -q RIFF || { echo "$wave missing" >&2; exit 1; }
done
for size in 16 32 48; do
    [ -s "$prefix/share/icons/hicolor/${size}x${size}/apps/sledloop.png" ] ||
        { echo "no ${size}px icon" >&2; exit 1; }
done
grep -q "<id>$app_id</id>" "$prefix/share/metainfo/$app_id.metainfo.xml" ||
    { echo "no metainfo for $app_id" >&2; exit 1; }
# The game's own licence, in the metainfo and in the copyright file's stanza
# for every file.
grep -q "<project_license>MIT</project_license>" "$prefix/share/metainfo/$app_id.metainfo.xml" ||
    { echo "the metainfo does not name the MIT licence" >&2; exit 1; }
awk '/^Files: \*$/ { f = 1; next } /^$/ { f = 0 } f && /^License: MIT$/ { ok = 1 }
     /^License: MIT$/ && !f { text = 1 } END { exit !(ok && text) }' \
    "$prefix/share/doc/sledloop/copyright" ||
    { echo "the copyright file does not give every file the MIT licence, with its text" >&2; exit 1; }
