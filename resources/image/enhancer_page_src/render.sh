#!/usr/bin/env bash
# Renders the enhancer page's pictures from the SVGs beside this script into resources/image/.
# Hover pictures are the same drawing in the accent colour.
set -euo pipefail
cd "$(dirname "$0")"
out=..
accent='#7419E3'
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# accented <svg> <grey it uses>: the drawing in the accent colour, as a file in $tmp.
accented() {
  local name
  name=$(basename "$1")
  sed "s/$2/$accent/g" "$1" > "$tmp/$name"
  echo "$tmp/$name"
}

# The list-wide settings button.
rsvg-convert -o "$out/setting_20x20@2x.png" setting.svg
rsvg-convert -o "$out/setting_20x20.hover@2x.png" "$(accented setting.svg '#7C93A6')"
# The split add button's arrow.
rsvg-convert -o "$out/add_file_dropdown@2x.png" dropdown.svg
# Clear List on hover (the plain one belongs to the format dialogs).
rsvg-convert -w 20 -h 20 -o "$out/center.top.clearlist.hover.png" "$(accented ../dialogs_src/clearlist.svg '#9C9C9C')"
# The folder line: change and open the output folder.
rsvg-convert -o "$out/select_folder.png" change_folder.svg
rsvg-convert -o "$out/change_folder.png" change_folder.svg
rsvg-convert -o "$out/change_folder_hover.png" "$(accented change_folder.svg '#80858A')"
rsvg-convert -o "$out/folder.png" open_folder.svg
rsvg-convert -o "$out/center.bottom.selectfolder.png" open_folder.svg
rsvg-convert -o "$out/center.bottom.selectfolder.hover.png" "$(accented open_folder.svg '#80858A')"
# The empty list's picture.
mkdir -p "$out/audio_enhancer" "$out/audio_tool"
rsvg-convert -o "$out/audio_enhancer/add_file_enhancer@2x.png" add_file_enhancer.svg
# The export-all dialog's help mark as the form shows it before its icons are set.
rsvg-convert -w 16 -h 16 -o "$out/audio_tool/question.png" ../widgets_src/question_tip.svg
