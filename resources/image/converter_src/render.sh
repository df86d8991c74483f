#!/usr/bin/env bash
# Renders the converter page's high-speed button pictures from the SVGs beside this script into
# resources/image/ (48 x 48, shown at 24 x 24).
set -euo pipefail
cd "$(dirname "$0")"
for n in high_speed_on high_speed_off; do rsvg-convert -w 48 -h 48 -o "../$n@2x.png" $n.svg; done
