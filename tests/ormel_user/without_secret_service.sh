#!/bin/sh
# Runs a command with a session bus address that leads nowhere, so no secret service can answer.
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/ormel-user-test-bus ORMEL_TEST_SECRET_SERVICE=0
exec "$@"
