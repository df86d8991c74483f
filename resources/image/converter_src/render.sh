#!/usr/bin/env bash
# Renders the converter page's pictures from the SVGs beside this script into resources/image/,
# at twice the size they show at.
set -euo pipefail
cd "$(dirname "$0")"
for n in high_speed_on high_speed_off; do rsvg-convert -w 48 -h 48 -o "../$n@2x.png" $n.svg; done
rsvg-convert -w 444 -h 312 -o ../add_file_converter@2x.png add_file_converter.svg
