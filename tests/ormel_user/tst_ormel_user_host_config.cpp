// The host configuration the accounts library is handed at start.

#include "parse.h"

#include <QTest>

// The library's internal classes, reached by white-box tests.
using namespace ormel_internal;

class HostConfigTest : public QObject
{
    Q_OBJECT

private slots:
    void apiUrls_data();
    void apiUrls();
    void style_data();
    void style();
    void laterTextClearsWhatItLacks();
};

void HostConfigTest::apiUrls_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("loginUrl");
    QTest::addColumn<QString>("infoUrl");
    QTest::addColumn<int>("site");
    QTest::addColumn<int>("product");
    QTest::addColumn<int>("platform");

    QTest::newRow("all members")
        << R"({"register_url":"https://a.example/r","reset_password_url":"https://a.example/p",
              "change_email_url":"https://a.example/c","check_email_url":"https://a.example/e",
              "login_url":"https://a.example/l","token_user_info_url":"https://a.example/i",
              "forget_password_email_url":"https://a.example/f","default_set_password_url":"https://a.example/d",
              "api_arg_site":25,"api_arg_product":7,"api_arg_platform":2,"unknown":"x"})"
        << "https://a.example/l"
        << "https://a.example/i" << 25 << 7 << 2;
    QTest::newRow("not json") << "login_url=https://a.example/l"
                              << ""
                              << "" << 0 << 0 << 0;
    QTest::newRow("array at top") << R"(["https://a.example/l"])"
                                  << ""
                                  << "" << 0 << 0 << 0;
    QTest::newRow("digits as text") << R"({"api_arg_site":"25","login_url":"https://a.example/l"})"
                                    << "https://a.example/l"
                                    << "" << 0 << 0 << 0;
    QTest::newRow("fraction") << R"({"api_arg_site":25.5,"api_arg_product":3.0})"
                              << ""
                              << "" << 0 << 3 << 0;
    QTest::newRow("beyond int") << R"({"api_arg_site":4294967296,"api_arg_platform":-2147483648})"
                                << ""
                                << "" << 0 << 0 << int(-2147483647 - 1);
    QTest::newRow("wrong types")
        << R"({"login_url":12,"token_user_info_url":null,"api_arg_product":{"a":1}})"
        << ""
        << "" << 0 << 0 << 0;
    QTest::newRow("text up to NUL") << (QStringLiteral("{\"login_url\":\"https://a.example/l\"}")
                                        + QChar(0) + QStringLiteral("garbage"))
                                    << "https://a.example/l"
                                    << "" << 0 << 0 << 0;
}

void HostConfigTest::apiUrls()
{
    QFETCH(QString, json);
    QFETCH(QString, loginUrl);
    QFETCH(QString, infoUrl);
    QFETCH(int, site);
    QFETCH(int, product);
    QFETCH(int, platform);
    Parse *p = Parse::Instance();
    p->parseApiUrls(json);
    QCOMPARE(p->login_url, loginUrl);
    QCOMPARE(p->token_user_info_url, infoUrl);
    QCOMPARE(p->site, site);
    QCOMPARE(p->product, product);
    QCOMPARE(p->platform, platform);
    if (QTest::currentDataTag() == QLatin1String("all members")) {
        QCOMPARE(p->register_url, QStringLiteral("https://a.example/r"));
        QCOMPARE(p->reset_password_url, QStringLiteral("https://a.example/p"));
        QCOMPARE(p->change_email_url, QStringLiteral("https://a.example/c"));
        QCOMPARE(p->check_email_url, QStringLiteral("https://a.example/e"));
        QCOMPARE(p->forget_password_email_url, QStringLiteral("https://a.example/f"));
        QCOMPARE(p->default_set_password_url, QStringLiteral("https://a.example/d"));
    } else {
        QCOMPARE(p->register_url, QString());
        QCOMPARE(p->default_set_password_url, QString());
    }
}

void HostConfigTest::style_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QStringList>("expected"); // normal, hover, disabled, checkbox
    QTest::newRow("host style")
        << R"({"normal_color":"#7419e3","hover_color":"#8a3cf0","pressed_color":"#5a0fb8",)"
           R"("checkbox":":/image/checkbox_checked.png"})"
        << QStringList {"#7419e3", "#8a3cf0", "", ":/image/checkbox_checked.png"};
    QTest::newRow("empty object") << "{}" << QStringList {"", "", "", ""};
    QTest::newRow("not json") << "#7419e3" << QStringList {"", "", "", ""};
    QTest::newRow("number colour")
        << R"({"normal_color":7419,"disabled_color":"#ccc"})" << QStringList {"", "", "#ccc", ""};
}

void HostConfigTest::style()
{
    QFETCH(QString, json);
    QFETCH(QStringList, expected);
    Parse *p = Parse::Instance();
    p->parseStyle(json);
    QCOMPARE(QStringList({p->normal_color, p->hover_color, p->disabled_color, p->checkbox}),
             expected);
}

void HostConfigTest::laterTextClearsWhatItLacks()
{
    Parse *p = Parse::Instance();
    QCOMPARE(Parse::Instance(), p);
    p->parseStyle(R"({"normal_color":"#111111","checkbox":":/image/a.png"})");
    p->parseApiUrls(R"({"login_url":"https://a.example/l","api_arg_site":4})");
    p->parseStyle(R"({"normal_color":"#222222"})");
    p->parseApiUrls(R"({"api_arg_product":9})");
    QCOMPARE(p->normal_color, QStringLiteral("#222222"));
    QCOMPARE(p->checkbox, QString());
    QCOMPARE(p->login_url, QString());
    QCOMPARE(p->site, 0);
    QCOMPARE(p->product, 9);
}

QTEST_GUILESS_MAIN(HostConfigTest)
#include "tst_ormel_user_host_config.moc"
