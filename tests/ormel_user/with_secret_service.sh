#!/bin/sh
# Runs a command in a D-Bus session of its own with an unlocked keyring daemon as secret service.
exec dbus-run-session -- sh -c '
  eval "$(printf "tonvexa-test-keyring\n" | gnome-keyring-daemon --unlock --components=secrets)" || exit 1
  export GNOME_KEYRING_CONTROL ORMEL_TEST_SECRET_SERVICE=1
  "$@"' sh "$@"
