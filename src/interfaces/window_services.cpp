#include "interfaces/window_services.h"

#include <QWidget>

WindowServices *WindowServices::of(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (auto *services = dynamic_cast<WindowServices *>(const_cast<QWidget *>(w)))
            return services;
    }
    return nullptr;
}
