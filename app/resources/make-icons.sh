#!/usr/bin/env bash
# Renders the committed PNG and ICO icons from the SVG sources (needs ImageMagick).
# quillmoth.svg gives 32 pixels and up; quillmoth-small.svg is drawn for 16 pixels.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
render() { /usr/bin/convert -background none -density "$3" "$1" -resize "$2x$2" "PNG32:$4"; }
render quillmoth-small.svg 16 768 quillmoth-16.png
for size in 24 32 48 64 128 256; do
  render quillmoth.svg "$size" 96 "quillmoth-$size.png"
done
/usr/bin/convert quillmoth-16.png quillmoth-24.png quillmoth-32.png quillmoth-48.png \
  quillmoth-256.png quillmoth.ico
