#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what the desktop gets: both programs and
# their man pages, a valid desktop entry naming the window's class and AppStream metainfo, the
# .syx file type, the icons and the help book, with the MIME, desktop and icon caches updated;
# then that an installation staged under DESTDIR, as packagers make, leaves the caches alone.
# Usage: install_check.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
staged=$(mktemp -d)
trap 'rm -rf "$prefix" "$staged"' EXIT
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
for page in quillmoth quillmoth-cli; do
  [ -f "$share/man/man1/$page.1" ] || fail "no man page for $page"
  man --warnings -l "$share/man/man1/$page.1" 2>&1 >/dev/null | grep . && fail "$page.1 warns"
done
desktop-file-validate "$share/applications/$id.desktop"
appstreamcli validate --no-net --pedantic "$share/metainfo/$id.metainfo.xml" >/dev/null ||
  appstreamcli validate --no-net --pedantic "$share/metainfo/$id.metainfo.xml"

# The window's WM_CLASS is "quillmoth", "Quillmoth": the program's name, then its class.
grep -qx 'StartupWMClass=Quillmoth' "$share/applications/$id.desktop" || fail "no StartupWMClass"

# The caches, made by the installation itself.
grep -qx 'audio/x-syx:\*\.syx' "$share/mime/globs" || fail "*.syx is not audio/x-syx"
grep -q 'audio/x-syx' "$share/applications/$id.desktop" || fail "the entry does not open .syx"
grep -q "^audio/x-syx=.*$id.desktop" "$share/applications/mimeinfo.cache" ||
  fail "the desktop cache does not offer Quillmoth for audio/x-syx"
[ -f "$share/icons/hicolor/icon-theme.cache" ] || fail "no icon cache"

for size in 16 24 32 48 64 128 256; do
  icon=$share/icons/hicolor/${size}x$size/apps/$id.png
  [ -f "$icon" ] || fail "no ${size}px icon"
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x$size" ] || fail "$icon is not ${size}px"
done
[ -f "$share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"

for page in quillmoth.hhp contents.hhc index.hhk main-dialog.html about-box.html \
  getting-a-dump.html cubase.html sonar.html other-hosts.html; do
  [ -f "$share/quillmoth/help/$page" ] || fail "help page $page missing"
done

DESTDIR=$staged cmake --install "$build" --prefix /usr >/dev/null
[ -f "$staged/usr/share/mime/packages/quillmoth-syx.xml" ] || fail "nothing staged under DESTDIR"
for cache in mime/globs applications/mimeinfo.cache icons/hicolor/icon-theme.cache; do
  [ -e "$staged/usr/share/$cache" ] && fail "a staged installation made $cache"
done
exit 0
