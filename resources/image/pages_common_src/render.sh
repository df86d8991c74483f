#!/usr/bin/env bash
# Renders the tool pages' shared pictures from the SVGs beside this script into resources/image/.
set -euo pipefail
cd "$(dirname "$0")"
rsvg-convert -w 130 -h 84 -o ../music.png music.svg
