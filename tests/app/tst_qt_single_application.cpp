// The single-instance application object as the primary of this test process, with the helper
// sending to it from another process.
#include <QtTest>

#include <QWidget>

#include "app/qt_single_application.h"
#include "probe_process.h"

class TestQtSingleApplication : public QObject
{
    Q_OBJECT

private:
    QtSingleApplication *app() const { return static_cast<QtSingleApplication *>(qApp); }

    // Sends from the helper while our event loop runs (the helper waits for our answer).
    static void sendFromAnotherProcess(const QByteArray &text, QSignalSpy &received)
    {
        ProbeProcess client;
        QVERIFY(client.start({"send", QString::fromLatin1(text.toHex())}));
        QVERIFY(received.wait(15000));
        QCOMPARE(client.nextLine(), QByteArray("running 1 sent 1"));
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(app()->id(), QStringLiteral("Brivane.Tonvexa"));
        QVERIFY(!app()->isRunning());
        QVERIFY(!app()->isRunning());
        QVERIFY(!app()->sendMessage(QStringLiteral("to myself"), 1000));
    }

    void messagesArriveAsSignal()
    {
        QSignalSpy received(app(), &QtSingleApplication::messageReceived);
        sendFromAnotherProcess("first", received);
        QCOMPARE(received.first().first().toString(), QStringLiteral("first"));
    }

    void activationWindowComesBackOnMessage_data()
    {
        QTest::addColumn<bool>("activateOnMessage");
        QTest::addColumn<bool>("restored");
        QTest::newRow("activate on message") << true << true;
        QTest::newRow("only stored") << false << false;
    }

    void activationWindowComesBackOnMessage()
    {
        QFETCH(bool, activateOnMessage);
        QFETCH(bool, restored);

        QWidget window;
        window.showMinimized();
        app()->setActivationWindow(&window, true);
        app()->setActivationWindow(&window,
                                   activateOnMessage); // false takes the connection away again
        QCOMPARE(app()->activationWindow(), &window);

        QSignalSpy received(app(), &QtSingleApplication::messageReceived);
        sendFromAnotherProcess("show", received);
        QCOMPARE(bool(window.windowState() & Qt::WindowMinimized), !restored);
        app()->setActivationWindow(nullptr, false);
    }
};

int main(int argc, char **argv)
{
    QtSingleApplication app(argc, argv);
    TestQtSingleApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_qt_single_application.moc"
