// The high-speed switch: which downloads the library is told about, and when.
#include "downloader/downloader_setting.h"
#include "downloader/hight_speed_manage.h"
#include "downloader/ormelmobileutil.h"

#include <QStringList>
#include <QtTest>

namespace {

// The switch with the library call replaced by a list of "<id>+" / "<id>-".
struct RecordedSwitch
{
    QStringList calls;
    HightSpeedManage manage {nullptr, [this](int id, bool on) {
                                 calls << QString::number(id)
                                              + (on ? QLatin1Char('+') : QLatin1Char('-'));
                             }};
};

} // namespace

class TestHightSpeedManage : public QObject
{
    Q_OBJECT

private slots:
    // Steps: "iN" adds download N, "eN" drops it, "pN" is a progress report of N, "U" turns the
    // switch over.
    void mapRules_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("calls");
        QTest::addColumn<QString>("entries");
        QTest::addColumn<QString>("applied");
        QTest::newRow("two added while off, then on and their first reports")
            << "i1 i2 U p1 p2 p1 p2"
            << "1+ 2+ 1+ 2+"
            << "1 2"
            << "1 2";
        QTest::newRow("off tells every download and clears the marks") << "U i1 i2 p1 p2 U"
                                                                       << "1+ 2+ 1+ 2+ 1- 2-"
                                                                       << "1 2"
                                                                       << "";
        QTest::newRow("off and on again: one more call at the next report") << "U i1 p1 U U p1 p1"
                                                                            << "1+ 1+ 1- 1+ 1+"
                                                                            << "1"
                                                                            << "1";
        QTest::newRow("an applied download added again") << "U i1 p1 i1"
                                                         << "1+ 1+"
                                                         << "1"
                                                         << "1";
        QTest::newRow("a download not yet applied added again") << "U i1 i1"
                                                                << "1+ 1+"
                                                                << "1"
                                                                << "";
        QTest::newRow("a report of a download not in the map") << "U i1 p5"
                                                               << "1+"
                                                               << "1"
                                                               << "";
        QTest::newRow("reports while off") << "i1 p1 p1"
                                           << ""
                                           << "1"
                                           << "";
        QTest::newRow("on with nothing in the map") << "U"
                                                    << ""
                                                    << ""
                                                    << "";
        QTest::newRow("a dropped download") << "U i1 e1 p1 e7"
                                            << "1+"
                                            << ""
                                            << "";
    }
    void mapRules()
    {
        QFETCH(QString, steps);
        QFETCH(QString, calls);
        QFETCH(QString, entries);
        QFETCH(QString, applied);
        RecordedSwitch s;
        for (const QString &step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const int id = step.mid(1).toInt();
            switch (step.at(0).toLatin1()) {
            case 'i':
                s.manage.insertDownloadId(id);
                break;
            case 'e':
                s.manage.eraseDownloadId(id);
                break;
            case 'p':
                s.manage.onDownloading(id, 0, -1, 100, 100, 10, 5);
                break;
            case 'U':
                s.manage.highSpeedUp();
                break;
            default:
                QFAIL("unknown step");
            }
        }
        QCOMPARE(s.calls.join(QLatin1Char(' ')), calls);
        QStringList present;
        QStringList marked;
        for (int id = 1; id <= 9; ++id) {
            if (s.manage.contains(id))
                present << QString::number(id);
            if (s.manage.isApplied(id))
                marked << QString::number(id);
        }
        QCOMPARE(present.join(QLatin1Char(' ')), entries);
        QCOMPARE(marked.join(QLatin1Char(' ')), applied);
    }

    void bridgeProgressReportsReachTheSwitch()
    {
        Ormelmobileutil bridge;
        RecordedSwitch s;
        s.manage.insertDownloadId(5);
        s.manage.highSpeedUp();
        bridge.onDownloading(5, -1, 10, 10, 5, 1);
        bridge.onDownloadBegin(5, 404, 0);
        s.manage.insertDownloadId(5);
        QCOMPARE(s.calls, QStringList({"5+", "5+", "5+"}));
    }

    void settingsObjectTurnsTheSwitchOn()
    {
        RecordedSwitch s;
        s.manage.insertDownloadId(3);
        DownloaderSetting *setting = DownloaderSetting::Instance();
        QVERIFY(s.manage.isCurrentHighSpeedUp());
        QCOMPARE(s.calls, QStringList({"3+"}));
        setting->enableHighSpeedDownload(true);
        QCOMPARE(s.calls, QStringList({"3+"}));
        setting->enableHighSpeedDownload(false);
        QVERIFY(!s.manage.isCurrentHighSpeedUp());
        QCOMPARE(s.calls, QStringList({"3+", "3-"}));
    }
};

QTEST_MAIN(TestHightSpeedManage)
#include "tst_hight_speed_manage.moc"
