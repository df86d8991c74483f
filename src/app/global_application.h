#pragma once

#include "app/qt_single_application.h"

// The application object: the single-instance application with a debug mode (a folder "debug"
// beside the executable) and the application-wide event filter.
class GlobalApplication : public QtSingleApplication
{
public:
    GlobalApplication(int &argc, char **argv);
    ~GlobalApplication() override;

    static bool isDebugMode();

    // True when another instance of the program is open for this user; that instance has then
    // been asked to come to the front. The first instance becomes the one that is asked.
    bool isOpen();
    // After isOpen() answered true: whether the open instance acknowledged the request.
    bool requestHandedOver() const { return m_handedOver; }

    // In debug mode F9, F10 and Ctrl+1 are swallowed before any widget sees them.
    bool notify(QObject *receiver, QEvent *event) override;

private:
    static bool bDebugMode;
    bool m_handedOver = false;
};
