// The export-all settings dialog over the real settings store: what it shows of the stored
// setting, what Save stores and reports, what Cancel and the close button leave, and the keys
// the base swallows.

#include "pages/av_enhancer/audio_export_all_setting.h"

#include "base/config.h"
#include "base/database.h"

#include "widget_test_helpers.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

using widget_test::child;

namespace {

QJsonObject stored_setting()
{
    return QJsonDocument::fromJson(Database::instance()->configValue("enhancer_setting").toUtf8())
        .object();
}

} // namespace

class TestAudioExportAllSetting : public QObject
{
    Q_OBJECT

private slots:
    void showsStoredSetting_data()
    {
        QTest::addColumn<QString>("stored"); // empty: nothing stored
        QTest::addColumn<bool>("music");
        QTest::addColumn<bool>("autoVolume");

        // The form ticks Auto Volume; nothing stored means Voice without it.
        QTest::newRow("nothing stored") << "" << false << false;
        QTest::newRow("music, auto volume")
            << R"({"enhancement_mode":0,"auto_volume":1,"apply_all":0})" << true << true;
        QTest::newRow("voice, auto volume")
            << R"({"enhancement_mode":1,"auto_volume":1,"apply_all":0})" << false << true;
        QTest::newRow("not JSON") << "{oops" << true << false;
    }
    void showsStoredSetting()
    {
        QFETCH(QString, stored);
        QFETCH(bool, music);
        QFETCH(bool, autoVolume);

        Config::instance()->setEnhancerSetting(stored);
        AudioExportAllSetting dialog;
        QCOMPARE(child<QRadioButton>(&dialog, "music_btn")->isChecked(), music);
        QCOMPARE(child<QRadioButton>(&dialog, "voice_btn")->isChecked(), !music);
        QCOMPARE(child<QCheckBox>(&dialog, "loudnorChecked")->isChecked(), autoVolume);
        QCOMPARE(child<QWidget>(&dialog, "label_18")->size(), QSize(14, 12));
        auto *group = child<QButtonGroup>(&dialog, "buttonGroup");
        QCOMPARE(group->id(child<QRadioButton>(&dialog, "music_btn")), 0);
        QCOMPARE(group->id(child<QRadioButton>(&dialog, "voice_btn")), 1);
    }

    void saveStoresAndReports_data()
    {
        QTest::addColumn<bool>("music");
        QTest::addColumn<bool>("autoVolume");
        QTest::newRow("voice") << false << false;
        QTest::newRow("music, auto volume") << true << true;
    }
    void saveStoresAndReports()
    {
        QFETCH(bool, music);
        QFETCH(bool, autoVolume);

        Config::instance()->setEnhancerSetting(!music, !autoVolume);
        AudioExportAllSetting dialog;
        QSignalSpy changed(&dialog, &AudioExportAllSetting::settingChange);
        const int result = widget_test::exec_with(&dialog, [&] {
            QTest::mouseClick(child<QRadioButton>(&dialog, music ? "music_btn" : "voice_btn"),
                              Qt::LeftButton);
            child<QCheckBox>(&dialog, "loudnorChecked")->setChecked(autoVolume);
            QTest::mouseClick(child<QPushButton>(&dialog, "ok_btn"), Qt::LeftButton);
        });

        QCOMPARE(result, 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first(), QVariantList({music, autoVolume}));
        const QJsonObject stored = stored_setting();
        QCOMPARE(stored.value("enhancement_mode").toInt(), music ? 0 : 1);
        QCOMPARE(stored.value("auto_volume").toInt(), autoVolume ? 1 : 0);
        QCOMPARE(stored.value("apply_all").toInt(-1), 0);
    }

    void otherWaysOutStoreNothing_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Cancel") << "cancel_btn";
        QTest::newRow("close button") << "closeBtn";
    }
    void otherWaysOutStoreNothing()
    {
        QFETCH(QString, button);

        Config::instance()->setEnhancerSetting(false, true);
        const QString before = Database::instance()->configValue("enhancer_setting");
        AudioExportAllSetting dialog;
        QSignalSpy changed(&dialog, &AudioExportAllSetting::settingChange);
        const int result = widget_test::exec_with(&dialog, [&] {
            QTest::mouseClick(child<QRadioButton>(&dialog, "music_btn"), Qt::LeftButton);
            // A click on the selected one keeps it selected.
            QTest::mouseClick(child<QRadioButton>(&dialog, "music_btn"), Qt::LeftButton);
            QVERIFY(child<QRadioButton>(&dialog, "music_btn")->isChecked());
            QVERIFY(!child<QRadioButton>(&dialog, "voice_btn")->isChecked());
            // Esc, Return and Enter do not end it.
            for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter})
                widget_test::key_click(&dialog, key);
            QVERIFY(dialog.isVisible());
            QTest::mouseClick(child<QPushButton>(&dialog, qPrintable(button)), Qt::LeftButton);
        });

        QCOMPARE(result, 0);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(Database::instance()->configValue("enhancer_setting"), before);
        // The next opening shows what is stored.
        AudioExportAllSetting next;
        QVERIFY(next.findChild<QRadioButton *>("voice_btn")->isChecked());
    }
};

QTEST_MAIN(TestAudioExportAllSetting)
#include "tst_audio_export_all_setting.moc"
