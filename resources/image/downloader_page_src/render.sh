#!/usr/bin/env bash
# Renders the downloader page's pictures from the SVGs beside this script into resources/image/.
set -euo pipefail
cd "$(dirname "$0")"
out=..
rsvg-convert -o $out/smart_mode.png smart_mode.svg
rsvg-convert -o "$out/paste_tips_bg@2x.png" paste_tips_bg.svg
# Greyed check box pictures of the one-click settings, at double resolution.
for n in checkbox_unchecked_16x16_disabled checkbox_checked_16x16_disabled; do
  rsvg-convert -w 32 -h 32 -o "$out/$n@2x.png" $n.svg
done
