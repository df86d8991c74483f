#!/usr/bin/env bash
# Renders the issue-report form's pictures from the SVGs beside this script into resources/image/.
set -euo pipefail
cd "$(dirname "$0")"
rsvg-convert -w 32 -h 32 -o ../report_an_issue_logo_2x.png report_an_issue_logo.svg
