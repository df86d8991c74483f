#!/usr/bin/env bash
# Renders the preview player's pictures from the SVGs beside this script into resources/image/.
set -euo pipefail
cd "$(dirname "$0")"
for n in player_play player_pause player_volume player_mute; do rsvg-convert -o "../$n@2x.png" "$n.svg"; done
