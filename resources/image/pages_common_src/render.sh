#!/usr/bin/env bash
# Renders the tool pages' shared pictures from the SVGs beside this script into resources/image/.
# Row buttons come in pairs: the hover picture is the same drawing in the accent colour.
set -euo pipefail
cd "$(dirname "$0")"
out=..
accent='#7419E3'
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

rsvg-convert -w 130 -h 84 -o $out/music.png music.svg

# The finished list: search field buttons, the no-match picture, the row's placeholder and play button.
for n in downloaded_search_x downloaded_search_o downloading_picture downloaded_play; do
  rsvg-convert -o "$out/$n.png" $n.svg
done
rsvg-convert -o "$out/downloaded_noresultsfound@2x.png" downloaded_noresultsfound.svg
for n in center.list.video center.list.resolution center.list.filesize; do rsvg-convert -o "$out/$n.png" $n.svg; done

# The row's buttons, drawn at twice their size, with their hover pictures.
for n in rename add_file_18x18 folder_18x18 more_18x18; do
  rsvg-convert -o "$out/$n@2x.png" $n.svg
  sed "s/#797979/$accent/g" $n.svg > "$tmp/$n.svg"
  rsvg-convert -o "$out/$n.hover@2x.png" "$tmp/$n.svg"
done

# The job rows: the play button and finished mark on the thumbnail, the length, audio and output
# facts, the arrow between source and output, cancel and trim.
for n in center.list.playvideo center.list.itemfinished center.list.time center.list.audio \
         center.list.convertto center.list.reomoveitem center.list.cut; do
  rsvg-convert -o "$out/$n.png" $n.svg
done
mkdir -p $out/audio_tool
rsvg-convert -o $out/audio_tool/music.png music_small.svg
# The compressor row's settings button.
rsvg-convert -o "$out/center.list.outputformat.png" center.list.outputformat.svg
