#include "app/x11_desktop_dpi.h"

#include <QList>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

int xft_dpi_of(const QByteArray &resources)
{
    static const QByteArray key("Xft.dpi:");
    for (const QByteArray &line : resources.split('\n')) {
        if (!line.startsWith(key))
            continue;
        bool ok = false;
        const int dpi = line.mid(key.size()).trimmed().toInt(&ok);
        return ok && dpi > 0 ? dpi : 0;
    }
    return 0;
}

int x11_desktop_dpi()
{
    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> guard(connection,
                                                                             xcb_disconnect);
    if (xcb_connection_has_error(connection))
        return 0;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (screens.rem <= 0)
        return 0;
    const xcb_get_property_cookie_t cookie = xcb_get_property(
        connection, 0, screens.data->root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0, 1 << 20);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), free);
    if (!reply)
        return 0;
    const QByteArray resources(static_cast<const char *>(xcb_get_property_value(reply.get())),
                               xcb_get_property_value_length(reply.get()));
    return xft_dpi_of(resources);
}

void use_desktop_dpi_on_x11()
{
    if (qEnvironmentVariableIsSet("QT_FONT_DPI") || qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb"))
        return;
    if (x11_desktop_dpi() > 0)
        return;
    qputenv("QT_FONT_DPI", "96");
}
