#pragma once

// The platform's reopen request (a click on the program's Dock icon) calls one registered
// callback with its user data; a later registration replaces the earlier one.
extern "C" {

typedef void (*DockClickCallback)(void *userData);

void startDockClickListener(DockClickCallback callback, void *userData);

}
