#!/bin/sh
# Runs a command in a D-Bus session of its own with an unlocked keyring daemon as secret service.
# The daemon keeps its keyring in HOME: started by hand, the command first gets a temporary one.
if [ -z "$TONVEXA_TEST_ROOT" ] || [ "$HOME" != "$TONVEXA_TEST_ROOT/home" ]; then
  exec "$(dirname "$0")/../support/run_isolated.sh" "${QT_QPA_PLATFORM:-offscreen}" "$0" "$@"
fi
exec dbus-run-session -- sh -c '
  eval "$(printf "tonvexa-test-keyring\n" | gnome-keyring-daemon --unlock --components=secrets)" || exit 1
  export GNOME_KEYRING_CONTROL ORMEL_TEST_SECRET_SERVICE=1
  "$@"' sh "$@"
