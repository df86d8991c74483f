#!/usr/bin/env bash
# Renders the main window's pictures from the SVGs beside this script into resources/image/.
# Navigation and title-bar icons come in pairs: the second one (hover, selected) is the same
# drawing in the accent colour.
set -euo pipefail
cd "$(dirname "$0")"
out=..
accent='#7419E3'
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# render <svg> <png> [grey colour to replace with the accent]
render() {
  if [[ $# -eq 3 ]]; then
    sed "s/$3/$accent/g" "$1" > "$tmp/in.svg"
    rsvg-convert -o "$2" "$tmp/in.svg"
  else
    rsvg-convert -o "$2" "$1"
  fi
}

# Navigation column: 16 x 16 icons drawn at 32 x 32.
for n in left.converter left.downloader compressor left.trimmer left.merger image_converter left.togif; do
  render $n.svg "$out/$n@2x.png"
  render $n.svg "$out/$n.hover@2x.png" '#797979'
done
mkdir -p "$out/home_menu"
render audio_enhancer.svg "$out/home_menu/audio_enhancer.png"
render audio_enhancer.svg "$out/home_menu/audio_enhancer_active.png" '#797979'
render products.svg "$out/products.png"
render products.svg "$out/products_active.png" '#797979'

# Title bar: 24 x 24 buttons drawn at 48 x 48; the product logo and the user image.
for n in nav_feedback nav_option nav_min nav_max nav_restore nav_close; do
  render $n.svg "$out/$n@2x.png"
  render $n.svg "$out/${n}_hover_main@2x.png" '#5C5C5C'
done
rsvg-convert -w 48 -h 48 -o "$out/nav_logo@2x.png" ../widgets_src/logo.svg
rsvg-convert -w 64 -h 64 -o "$out/logo_tonvexa.png" ../widgets_src/logo.svg
render nav_user.svg "$out/nav_user@2x.png"

# Products badge (36 x 24 drawn at 72 x 48), the option menu's language check mark (16 x 16 at
# 32 x 32) and the About box's logos: 64 x 64 in its form, 72 x 72 set by the main window.
render ai_badge.svg "$out/ai.png"
render opt_lang_checked.svg "$out/opt_lang_checked@2x.png"
rsvg-convert -w 64 -h 64 -o "$out/logo-64.png" ../widgets_src/logo.svg
rsvg-convert -w 72 -h 72 -o "$out/logo-72.png" ../widgets_src/logo.svg

# Home page cards, drawn at twice their 390 x 148.
for n in converter_bg compressor_bg downloader_bg; do
  rsvg-convert -w 780 -h 296 -o "$out/$n.png" $n.svg
done
