#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what the desktop gets: both programs, the
# command line's man page, a valid desktop entry and AppStream metainfo, the .syx file type, the icons and the help book.
# Usage: install_check.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null
share=$prefix/share
id=org.quillmoth.Quillmoth

for program in quillmoth quillmoth-cli; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program missing"
done
[ -f "$share/man/man1/quillmoth-cli.1" ] || fail "no man page for quillmoth-cli"
desktop-file-validate "$share/applications/$id.desktop"
appstreamcli validate --no-net --pedantic "$share/metainfo/$id.metainfo.xml" >/dev/null ||
  appstreamcli validate --no-net --pedantic "$share/metainfo/$id.metainfo.xml"

update-mime-database "$share/mime" 2>/dev/null
grep -qx 'audio/x-syx:\*\.syx' "$share/mime/globs" || fail "*.syx is not audio/x-syx"
grep -q 'audio/x-syx' "$share/applications/$id.desktop" || fail "the entry does not open .syx"

for size in 16 24 32 48 64 128 256; do
  icon=$share/icons/hicolor/${size}x$size/apps/$id.png
  [ -f "$icon" ] || fail "no ${size}px icon"
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x$size" ] || fail "$icon is not ${size}px"
done
[ -f "$share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"

for page in quillmoth.hhp contents.hhc index.hhk main-dialog.html about-box.html; do
  [ -f "$share/quillmoth/help/$page" ] || fail "help page $page missing"
done
