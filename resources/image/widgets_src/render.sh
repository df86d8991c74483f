#!/usr/bin/env bash
# Renders the widget kit's pictures from the SVGs beside this script into resources/image/.
set -euo pipefail
cd "$(dirname "$0")"
out=..
rsvg-convert -o $out/app_logo@2x.png logo.svg
rsvg-convert -o $out/logo@2x.png logo.svg
for n in close nav_close main_window_shadow; do rsvg-convert -o $out/$n.png $n.svg; done
for n in dialog_close msg_success_icon msg_failed_icon home home.hover; do rsvg-convert -o "$out/$n@2x.png" $n.svg; done
# The delete box's check box pictures, from the same drawings as the application sheet's.
for n in checkbox_unchecked checkbox_checked; do rsvg-convert -w 16 -h 16 -o "$out/$n.png" "../${n}_16x16.svg"; done
# The slider bubble (shown at half size) and the range slider's handle.
rsvg-convert -o "$out/filesize_bubble@2x.png" filesize_bubble.svg
rsvg-convert -o "$out/dialog.cut.png" dialog.cut.svg
# Drop-down arrows, search field buttons and the spinner picture.
for n in std_dropdown std_dropup std_input_x menu_search; do rsvg-convert -o "$out/$n.png" $n.svg; done
rsvg-convert -o "$out/loading@2x.png" loading.svg
# Pictures the accounts library takes from the program's set.
for n in x download_tips_close; do rsvg-convert -o "$out/$n.png" $n.svg; done
# The audio settings dialog's list arrow and help button.
mkdir -p $out/audio_tool
rsvg-convert -o $out/audio_tool/arrow.png audio_tool_arrow.svg
for n in question_tip question_tip.hover; do rsvg-convert -o "$out/$n@2x.png" $n.svg; done
