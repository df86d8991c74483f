#!/usr/bin/env bash
# Renders the tool pages' pictures from the SVGs beside this script into resources/image/.
# Hover pictures are the same drawing in the accent colour; buttons whose icon Qt scales down are
# drawn at twice the size they show at.
set -euo pipefail
cd "$(dirname "$0")"
out=..
accent='#7419E3'
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# render <svg> <png> <scale>
render() {
  local w h
  w=$(sed -n 's/.*<svg[^>]* width="\([0-9]*\)".*/\1/p' "$1" | head -1)
  h=$(sed -n 's/.*<svg[^>]* height="\([0-9]*\)".*/\1/p' "$1" | head -1)
  rsvg-convert -w $((w * $3)) -h $((h * $3)) -o "$out/$2" "$1"
}
# hover <svg> <png> <scale>: the grey drawing in the accent colour.
hover() {
  sed "s/#80858A/$accent/g; s/#9C9C9C/$accent/g" "$1" > "$tmp/$(basename "$1")"
  render "$tmp/$(basename "$1")" "$2" "$3"
}

render dropdown_small.svg add_file_dropdown@2x.png 2
render format_dropdown.svg center.bottom.dropdown.png 2
# Change Folder (the form's icon, then the leave and hover icons).
render change_folder.svg select_folder.png 2
render change_folder.svg change_folder.png 2
hover change_folder.svg change_folder_hover.png 2
# Open Folder.
render open_folder.svg folder.png 2
render open_folder.svg center.bottom.selectfolder.png 2
hover open_folder.svg center.bottom.selectfolder.hover.png 2
# Clear List's hover icon beside the dialogs' normal one.
hover ../dialogs_src/clearlist.svg center.top.clearlist.hover.png 1
# The compressor's settings button.
render setting.svg setting_20x20@2x.png 2
hover setting.svg setting_20x20.hover@2x.png 2
# The drop areas.
for n in compressor merger trimmer togif; do
  render add_file_$n.svg add_file_$n@2x.png 2
done
