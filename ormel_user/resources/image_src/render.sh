#!/usr/bin/env bash
# Renders the accounts library's pictures from the SVGs beside this script into ../image/.
set -euo pipefail
cd "$(dirname "$0")"
out=../image
eye() { sed "s/COLOUR/$3/g" "$1.svg" | rsvg-convert -o "$out/$2"; }
# The login window's eye button.
eye eye_closed pwd_eyes_close.png '#9C9C9C'
eye eye_open pwd_eyes_open.png '#9C9C9C'
# The other password fields' eye buttons: grey, darker while hovered.
eye eye_closed pwd_normal@2x.png '#9C9C9C'
eye eye_closed pwd_normal_active@2x.png '#5C5C5C'
eye eye_open pwd_open@2x.png '#9C9C9C'
eye eye_open pwd_open_active@2x.png '#5C5C5C'
# The forgotten-password window's way back to the login.
rsvg-convert -o "$out/back_to@2x.png" back_to.svg
for n in uc_normal change_default_pwd_img; do rsvg-convert -o "$out/$n.png" $n.svg; done
mkdir -p "$out/setting"
rsvg-convert -o "$out/setting/tip.png" tip.svg
# The message box's close cross and question mark.
for n in msg_x std_msg_ask; do rsvg-convert -o "$out/$n.png" $n.svg; done
