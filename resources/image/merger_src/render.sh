#!/usr/bin/env bash
# Renders the merger's pictures from the SVGs beside this script into resources/image/.
set -euo pipefail
cd "$(dirname "$0")"
out=..
# The clip row's move buttons.
for n in center.list.moveup center.list.movedown; do rsvg-convert -o "$out/$n.png" $n.svg; done
