#!/usr/bin/env bash
# Renders the image converter's pictures from the SVGs beside this script into resources/image/.
set -euo pipefail
cd "$(dirname "$0")"
out=..

# The row: the picture mark of its type lines (16 x 16, drawn at twice the size); its arrow, cancel
# and output format pictures come from the shared row pictures.
rsvg-convert -w 32 -h 32 -o "$out/image@2x.png" image.svg
# The format dialog's type list and size rows (shown at 32 x 32 and 24 x 24).
rsvg-convert -w 32 -h 32 -o "$out/image.png" image_list.svg

# The page: the hidden format button's arrow and the empty list's illustration (222 x 156); its
# add, folder and Clear List pictures are the enhancer page's.
rsvg-convert -w 444 -h 312 -o "$out/add_file_image_converter@2x.png" add_file_image_converter.svg
