#!/usr/bin/env bash
# Installs the build into a scratch root and checks what a desktop finds there: the program
# (which must play a headless drive from where it was installed), a valid launcher entry and
# metainfo, every icon at its size, the man page, the README and the licence.
# Usage: check-install.sh BUILD SCRATCH
set -uo pipefail
build=$1
root=$2
rm -rf "$root"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
need() { command -v "$1" > /dev/null || { echo "FAIL: $1 is not installed ($2)"; exit 1; }; }
need desktop-file-validate desktop-file-utils
need appstreamcli appstream
need groff groff-base

cmake --install "$build" --prefix "$root/usr" > "$root.log" 2>&1 || { cat "$root.log"; exit 1; }
share=$root/usr/share

for file in bin/varno share/applications/com.varno.Varno.desktop \
            share/metainfo/com.varno.Varno.metainfo.xml share/man/man6/varno.6.gz \
            share/doc/varno/README.md share/doc/varno/LICENSE \
            share/icons/hicolor/scalable/apps/varno.svg; do
  [ -s "$root/usr/$file" ] || fail "$file is missing or empty"
done

desktop-file-validate "$share/applications/com.varno.Varno.desktop" || fail "the .desktop entry"
appstreamcli validate --no-net "$share/metainfo/com.varno.Varno.metainfo.xml" > "$root/as.log" 2>&1 ||
  { cat "$root/as.log"; fail "the metainfo"; }

# A PNG's width and height are the big-endian words at bytes 16 and 20.
for size in 48 64 128 256 512; do
  icon=$share/icons/hicolor/${size}x${size}/apps/varno.png
  if [ ! -s "$icon" ]; then fail "no ${size}px icon"; continue; fi
  read -r w h < <(od -An -tu1 -j16 -N8 "$icon" |
    awk '{ print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }')
  [ "$w x $h" = "$size x $size" ] || fail "the ${size}px icon is ${w}x${h}"
done
grep -q '<svg' "$share/icons/hicolor/scalable/apps/varno.svg" || fail "the scalable icon is no SVG"

warnings=$(zcat "$share/man/man6/varno.6.gz" | groff -man -ww -z 2>&1)
[ -z "$warnings" ] || fail "the man page: $warnings"

version=$("$root/usr/bin/varno" --version) || fail "varno --version exits $?"
[[ $version == "varno "* ]] || fail "varno --version says '$version'"
"$root/usr/bin/varno" --headless --autopilot --frames 1200 --profile "$root/profile.db" \
  --settings "$root/settings.json" || fail "the installed varno's headless drive exits $?"

[ "$failures" = 0 ] && echo "install into $root: complete"
exit $((failures > 0))
