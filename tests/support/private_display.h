#pragma once
// An X server of the test's own, for a test whose windows must not meet those of the tests that
// share the suite's display: one that runs a tray host, or one that must be sure there is none.
// Started in main(), before the application object, it points DISPLAY at itself and stops when
// the object goes:
//
//   int main(int argc, char **argv)
//   {
//       PrivateDisplay display;
//       if (!display.start())
//           return 1;
//       QApplication app(argc, argv);
//       ...
//   }

#include <QProcess>
#include <QString>

#include <sys/types.h>

class PrivateDisplay
{
public:
    PrivateDisplay() = default;
    PrivateDisplay(const PrivateDisplay &) = delete;
    PrivateDisplay &operator=(const PrivateDisplay &) = delete;
    ~PrivateDisplay();

    // Starts Xvfb with one screen of the size on a free display number and sets DISPLAY.
    bool start(int width = 1600, int height = 1000);
    // ":<number>", empty before start.
    QString name() const { return m_name; }

private:
    pid_t m_pid = 0;
    QString m_name;
};

// A helper program on the current display, stopped when the object goes.
class DisplayHelper
{
public:
    ~DisplayHelper() { stop(); }
    void stop();

protected:
    // False when the program is not installed or does not start.
    bool startProgram(const QString &program, const QStringList &arguments);

private:
    // Ends with the test, also when the test is aborted or killed.
    class TiedHelper : public QProcess
    {
    protected:
        void setupChildProcess() override;
    };
    TiedHelper m_process;
};

// A real tray host (Debian's trayer) on the current display while the object lives. Once it runs,
// the display's tray selection is owned; QSystemTrayIcon::isSystemTrayAvailable() says when the
// application has seen it.
class TrayHost : public DisplayHelper
{
public:
    bool start();
};

// A real compositing manager (Debian's xcompmgr, without shadows of its own) on the current display
// while the object lives. Once it runs, the display's compositing selection is owned;
// QX11Info::isCompositingManagerRunning() says when the application has seen it.
class CompositingManager : public DisplayHelper
{
public:
    bool start();
};

// Runs xdotool with the arguments on the current display; true when it succeeded.
bool run_xdotool(const QStringList &arguments);
