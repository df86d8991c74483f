#!/usr/bin/env bash
# Renders the downloader Finished list's pictures from the SVGs beside this script into resources/image/.
set -euo pipefail
cd "$(dirname "$0")"
out=..
# The format mark of a music row, drawn at twice its size.
rsvg-convert -w 32 -h 32 -o "$out/audio@2x.png" audio.svg
