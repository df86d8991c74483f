#!/usr/bin/env bash
# Renders the audio trimmer's pictures from the SVGs beside this script into resources/image/.
set -euo pipefail
cd "$(dirname "$0")"
out=..
mkdir -p $out/audio_tool
for n in check uncheck ellipse; do rsvg-convert -o "$out/audio_tool/$n.png" $n.svg; done
rsvg-convert -o "$out/slider_disable.png" slider_disable.svg
