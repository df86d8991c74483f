#!/bin/sh
# Runs one test with its own HOME, XDG folders and temporary folder, removed afterwards. (A test
# program started without this wrapper does the same for itself: isolation.cpp; it keeps these
# folders when it finds them.)
# $1: the Qt platform ("offscreen", or empty for the display of the caller); then the command.
platform=$1; shift
root=$(mktemp -d "${TMPDIR:-/tmp}/tonvexa-test.XXXXXX") || exit 1
mkdir -p "$root/home" "$root/config" "$root/data" "$root/cache" "$root/runtime" "$root/tmp"
chmod 700 "$root/runtime"
export HOME="$root/home" XDG_CONFIG_HOME="$root/config" XDG_DATA_HOME="$root/data" \
       XDG_CACHE_HOME="$root/cache" XDG_RUNTIME_DIR="$root/runtime" TMPDIR="$root/tmp" \
       TONVEXA_TEST_ROOT="$root"
if [ -n "$platform" ]; then export QT_QPA_PLATFORM="$platform"; fi
"$@"
status=$?
rm -rf "$root"
exit $status
