#!/usr/bin/env bash
# Renders the output format dialogs' pictures from the SVGs beside this script into resources/image/,
# each at its size and at twice its size (the @2x file, taken on high-density screens).
set -euo pipefail
cd "$(dirname "$0")"
out=..

# render <svg> <png name without .png> <width> <height>
render() {
  rsvg-convert -w "$3" -h "$4" -o "$out/$2.png" "$1"
  rsvg-convert -w $(($3 * 2)) -h $(($4 * 2)) -o "$out/$2@2x.png" "$1"
}

# Icons of the suffix, brand and site lists (shown at 32 x 32).
render list_video.svg dialog.outputformat.video 32 32
render list_audio.svg dialog.outputformat.audio 32 32
# Icons of the table rows.
render table_video.svg dialog.outputformat.videoformat 24 24
render table_audio.svg dialog.outputformat.audioformat 24 24
# Remove buttons of the tables (20 x 20).
render clearlist.svg center.top.clearlist 20 20
