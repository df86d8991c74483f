#!/usr/bin/env bash
# Renders the downloader lists' pictures from the SVGs beside this script into resources/image/.
# Row buttons come in pairs: the hover picture is the same drawing in the accent colour.
set -euo pipefail
cd "$(dirname "$0")"
out=..
accent='#7419E3'
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The empty-list guide's icon and the site icon placeholder.
rsvg-convert -o "$out/download@2x.png" download.svg
rsvg-convert -o "$out/downloading_logo.png" downloading_logo.svg

# The downloading row's buttons.
for n in downloading_operate_download downloading_operate_pause downloading_operate_wait downloading_operate_delete; do
  rsvg-convert -o "$out/$n.png" $n.svg
  sed -e "s/#797979/$accent/g" -e "s/#B4B4B4/$accent/g" $n.svg > "$tmp/$n.svg"
  rsvg-convert -o "$out/${n}_active.png" "$tmp/$n.svg"
done
rsvg-convert -o "$out/stop.png" stop.svg
sed "s/#797979/$accent/g" stop.svg > "$tmp/stop.svg"
rsvg-convert -o "$out/stop_hover.png" "$tmp/stop.svg"

# The list's folder buttons while hovered: the tool pages' folder drawings in the accent colour.
sed "s/#80858A/$accent/g" ../enhancer_page_src/open_folder.svg > "$tmp/open_folder.svg"
rsvg-convert -o "$out/folder_hover.png" "$tmp/open_folder.svg"
sed "s/#80858A/$accent/g" ../enhancer_page_src/change_folder.svg > "$tmp/change_folder.svg"
rsvg-convert -o "$out/select_folder_hover.png" "$tmp/change_folder.svg"
