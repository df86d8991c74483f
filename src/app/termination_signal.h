#pragma once

// SIGTERM (a desktop session ending, "kill") quits the event loop the way the program's own quit
// does, so the program ends through its clean-up (jobs stopped, the companion told, the temporary
// folder removed) instead of dying at once. Call once, right before the application's exec():
// a quit is lost on an event loop that runs before it. False, with a log line, when the signal
// cannot be caught (SIGTERM then ends the program at once, as before the call).
bool quit_on_termination_signal();
