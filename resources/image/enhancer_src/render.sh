#!/usr/bin/env bash
# Renders the audio enhancer's pictures from the SVGs beside this script into resources/image/.
set -euo pipefail
cd "$(dirname "$0")"
out=..
mkdir -p $out/audio_tool
for n in close play pause; do rsvg-convert -o "$out/audio_tool/$n.png" $n.svg; done
# The row's Enhance Settings button.
mkdir -p $out/audio_enhancer
rsvg-convert -o "$out/audio_enhancer/Setting_line@2x.png" setting_line.svg
