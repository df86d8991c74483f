#include "platform/dock_click_listener.h"

namespace {
DockClickCallback globalDockClickCallback = nullptr;
void *globalUserData = nullptr;
} // namespace

extern "C" void startDockClickListener(DockClickCallback callback, void *userData)
{
    globalDockClickCallback = callback;
    globalUserData = userData;
}
