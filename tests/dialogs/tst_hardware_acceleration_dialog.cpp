#include <QCheckBox>
#include <QFrame>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "base/config.h"
#include "base/database.h"
#include "dialogs/hardware_acceleration_dialog.h"
#include "filing_test_helpers.h"
#include "widget_test_helpers.h"

using namespace widget_test;

namespace {

const char kHardwareKey[] = "enalbe_hardware_acceleration";
const char kUltrafastKey[] = "enable_ultrafast_conversion";

bool forget_settings()
{
    return Database::instance()->exec(
        "DELETE FROM config WHERE param IN ('enalbe_hardware_acceleration', "
        "'enable_ultrafast_conversion');");
}

} // namespace

class TestHardwareAccelerationDialog : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(forget_settings()); }

    void popupAsBuilt();
    void clicksStoreAndReport_data();
    void clicksStoreAndReport();
    void pressInShadowBandCloses();
    void clickOutsideCloses();
};

void TestHardwareAccelerationDialog::popupAsBuilt()
{
    const int before = queued_event_names().size();
    HardwareAccelerationDialog popup(nullptr);
    QCOMPARE(popup.windowType(), Qt::Popup);
    QVERIFY(popup.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(popup.windowFlags() & Qt::NoDropShadowWindowHint);
    QVERIFY(popup.testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(!popup.isCaptionShown());
    QVERIFY(!popup.isNeedESC());
    QCOMPARE(popup.contentFrame()->size(), QSize(268, 80));
    QCOMPARE(popup.size(), QSize(308, 120));
    QCOMPARE(child<QCheckBox>(&popup, "checkBox_hwacc")->text(),
             QStringLiteral("Enable Hardware Acceleration"));
    QCOMPARE(child<QCheckBox>(&popup, "checkBox_urtalfastconversion")->text(),
             QStringLiteral("Enable Ultra-Fast Conversion"));

    // Esc, Return and Enter leave it open.
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter})
        key_click(&popup, key);
    QVERIFY(popup.isVisible());

    QSignalSpy changed(&popup, &HardwareAccelerationDialog::sHardwareAccelerationConfigChanged);
    QVERIFY(popup.close());
    QCOMPARE(changed.count(), 0);
    QVERIFY(!Database::instance()->hasConfig(kHardwareKey));
    QVERIFY(!Database::instance()->hasConfig(kUltrafastKey));
    QCOMPARE(events_since(before), QStringList());
}

void TestHardwareAccelerationDialog::clicksStoreAndReport_data()
{
    QTest::addColumn<bool>("hardwareBefore");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("emitted");

    const QString hw = "checkBox_hwacc";
    const QString fast = "checkBox_urtalfastconversion";
    QTest::newRow("no click") << false << QStringList() << "0 0" << QStringList() << 0;
    QTest::newRow("hardware on") << false << QStringList {hw} << "1 0"
                                 << QStringList {"high_speed_hardware_acceleration"} << 1;
    QTest::newRow("hardware off: no event")
        << true << QStringList {hw} << "0 0" << QStringList() << 1;
    QTest::newRow("ultra-fast on and off") << false << QStringList {fast, fast} << "0 0"
                                           << QStringList {"high_speed_ultrafast_conversion"} << 0;
    QTest::newRow("both on: one signal")
        << false << QStringList {hw, fast} << "1 1"
        << QStringList {"high_speed_hardware_acceleration", "high_speed_ultrafast_conversion"} << 1;
}

void TestHardwareAccelerationDialog::clicksStoreAndReport()
{
    QFETCH(bool, hardwareBefore);
    QFETCH(QStringList, clicks);
    QFETCH(QString, stored);
    QFETCH(QStringList, events);
    QFETCH(int, emitted);

    Config *config = Config::instance();
    if (hardwareBefore)
        config->enableHardwareAcceleration(true);
    const int before = queued_event_names().size();

    QPointer<HardwareAccelerationDialog> popup = new HardwareAccelerationDialog(nullptr);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    QSignalSpy changed(popup.data(),
                       &HardwareAccelerationDialog::sHardwareAccelerationConfigChanged);
    popup->show();
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    QCOMPARE(child<QCheckBox>(popup, "checkBox_hwacc")->isChecked(), hardwareBefore);

    for (const QString &name : clicks) {
        auto *box = child<QCheckBox>(popup, qPrintable(name));
        const bool wasChecked = box->isChecked();
        QTest::mouseClick(box, Qt::LeftButton);
        // Stored at the click, not at closing.
        const bool nowStored = name == QLatin1String("checkBox_hwacc")
                                   ? config->isHardwareAccelerationEnabled()
                                   : config->isUltrafastConversionEnabled();
        QCOMPARE(nowStored, !wasChecked);
    }
    QCOMPARE(changed.count(), 0);

    popup->close();
    QTRY_VERIFY_WITH_TIMEOUT(popup.isNull(), 2000);
    QCOMPARE(changed.count(), emitted);
    QCOMPARE(QStringLiteral("%1 %2")
                 .arg(int(config->isHardwareAccelerationEnabled()))
                 .arg(int(config->isUltrafastConversionEnabled())),
             stored);
    QCOMPARE(events_since(before), events);
}

// A press in the shadow band around the frame closes the popup, as a click outside does.
void TestHardwareAccelerationDialog::pressInShadowBandCloses()
{
    QPointer<HardwareAccelerationDialog> popup = new HardwareAccelerationDialog(nullptr);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    QSignalSpy changed(popup.data(),
                       &HardwareAccelerationDialog::sHardwareAccelerationConfigChanged);
    popup->show();
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    QTest::mouseClick(child<QCheckBox>(popup, "checkBox_urtalfastconversion"), Qt::LeftButton);

    send_mouse(popup, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(popup.isNull(), 2000);
    QCOMPARE(changed.count(), 1);
    QVERIFY(Config::instance()->isUltrafastConversionEnabled());
}

void TestHardwareAccelerationDialog::clickOutsideCloses()
{
    QWidget window;
    window.setGeometry(0, 0, 900, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QPointer<HardwareAccelerationDialog> popup = new HardwareAccelerationDialog(&window);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    QSignalSpy changed(popup.data(),
                       &HardwareAccelerationDialog::sHardwareAccelerationConfigChanged);
    popup->move(500, 50);
    popup->show();
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    QTest::mouseClick(child<QCheckBox>(popup, "checkBox_hwacc"), Qt::LeftButton);

    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 400));
    QTRY_VERIFY_WITH_TIMEOUT(popup.isNull(), 2000);
    QCOMPARE(changed.count(), 1);
}

QTEST_MAIN(TestHardwareAccelerationDialog)
#include "tst_hardware_acceleration_dialog.moc"
