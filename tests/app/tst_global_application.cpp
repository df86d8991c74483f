// The application object's debug mode (a folder "debug" beside the executable), checked by running
// a copy of the helper from a temporary application folder, and the event filter in this process.
#include <QtTest>

#include <QMouseEvent>
#include <QWidget>

#include "app/global_event_filter.h"
#include "client_configuration.h"
#include "probe_process.h"

namespace {
using KeyPress = QPair<int, int>; // key, modifiers

const QList<KeyPress> kAllSent = {
    {Qt::Key_F9, Qt::NoModifier},
    {Qt::Key_F10, Qt::NoModifier},
    {Qt::Key_F9, Qt::ShiftModifier},
    {Qt::Key_1, Qt::ControlModifier},
    {Qt::Key_1, Qt::ControlModifier | Qt::ShiftModifier},
    {Qt::Key_1, Qt::NoModifier},
    {Qt::Key_2, Qt::ControlModifier},
    {Qt::Key_F8, Qt::NoModifier},
    {Qt::Key_A, Qt::NoModifier},
};
const QList<KeyPress> kPassInDebugMode = {
    {Qt::Key_1, Qt::NoModifier},
    {Qt::Key_2, Qt::ControlModifier},
    {Qt::Key_F8, Qt::NoModifier},
    {Qt::Key_A, Qt::NoModifier},
};

class MoveRecorder : public QWidget
{
public:
    int moves = 0;

protected:
    void mouseMoveEvent(QMouseEvent *) override { ++moves; }
};
} // namespace

Q_DECLARE_METATYPE(QMouseEvent *)

class TestGlobalApplication : public QObject
{
    Q_OBJECT

private slots:
    void debugFolderSwallowsKeys_data()
    {
        QTest::addColumn<QString>("besideExecutable");
        QTest::addColumn<bool>("debugMode");
        QTest::newRow("nothing") << QString() << false;
        QTest::newRow("debug folder") << QStringLiteral("folder") << true;
        QTest::newRow("debug file") << QStringLiteral("file") << false;
        QTest::newRow("Debug folder") << QStringLiteral("Folder") << false;
    }

    void debugFolderSwallowsKeys()
    {
        QFETCH(QString, besideExecutable);
        QFETCH(bool, debugMode);

        QTemporaryDir app;
        QVERIFY(app.isValid());
        const QString program = app.filePath(QStringLiteral("bin/probe"));
        QVERIFY(QDir().mkpath(app.filePath(QStringLiteral("bin"))));
        QVERIFY(QFile::copy(ProbeProcess::probePath(), program));
        if (besideExecutable == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(app.filePath(QStringLiteral("bin/debug"))));
        else if (besideExecutable == QLatin1String("Folder"))
            QVERIFY(QDir().mkpath(app.filePath(QStringLiteral("bin/Debug"))));
        else if (besideExecutable == QLatin1String("file")) {
            QFile file(app.filePath(QStringLiteral("bin/debug")));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }

        ProbeProcess probe(program);
        QVERIFY(probe.start({"keys"}));
        QCOMPARE(probe.nextLine(), "debug " + QByteArray::number(debugMode));
        QList<KeyPress> received;
        for (QByteArray line = probe.nextLine(); line != "done"; line = probe.nextLine()) {
            QVERIFY2(line.startsWith("press "), line.constData());
            const QList<QByteArray> parts = line.split(' ');
            received << KeyPress(parts.at(1).toInt(), parts.at(2).toInt());
        }
        QCOMPARE(received, debugMode ? kPassInDebugMode : kAllSent);
        QVERIFY(probe.finish());
        QCOMPARE(probe.process().exitCode(), 0);
    }

    void eventFilterReportsMouseMovesAndFiltersNothing()
    {
        qRegisterMetaType<QMouseEvent *>();
        qApp->installEventFilter(GlobalEventFilter::instance());
        QCOMPARE(GlobalEventFilter::instance(), GlobalEventFilter::instance());
        QSignalSpy moves(GlobalEventFilter::instance(), &GlobalEventFilter::sMouseMove);

        MoveRecorder widget;
        widget.setMouseTracking(true);
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&widget, &move);
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
        QApplication::sendEvent(&widget, &key);

        QCOMPARE(moves.count(), 1);
        QCOMPARE(widget.moves, 1);
        qApp->removeEventFilter(GlobalEventFilter::instance());
    }
};

QTEST_MAIN(TestGlobalApplication)
#include "tst_global_application.moc"
