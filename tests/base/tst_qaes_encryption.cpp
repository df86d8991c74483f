#include <QtTest>

#include "base/qaes_encryption.h"
#include "common/external_program.h"

namespace {
// NIST SP 800-38A, appendix F: the common plaintext, IV and the three keys.
const QByteArray kPlain =
    QByteArray::fromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
const QByteArray kIv = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
const QByteArray kKey128 = QByteArray::fromHex("2b7e151628aed2a6abf7158809cf4f3c");
const QByteArray kKey192 = QByteArray::fromHex("8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b");
const QByteArray kKey256 =
    QByteArray::fromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");

// The same operation by OpenSSL's command line, as an independent oracle.
QByteArray openssl(const QString &cipher, const QByteArray &key, const QByteArray &iv,
                   const QByteArray &in, bool decrypt)
{
    QStringList args = {"enc", "-" + cipher, "-nopad", "-K", QString::fromLatin1(key.toHex())};
    if (!iv.isEmpty())
        args << "-iv" << QString::fromLatin1(iv.toHex());
    if (decrypt)
        args << "-d";
    QProcess p;
    p.start(find_external_program("openssl"), args);
    p.write(in);
    p.closeWriteChannel();
    if (!p.waitForFinished(10000) || p.exitCode() != 0)
        return QByteArray("openssl failed: ") + p.readAllStandardError();
    return p.readAllStandardOutput();
}
} // namespace

class TestQAESEncryption : public QObject
{
    Q_OBJECT

private slots:
    void nistCbc256()
    {
        const QByteArray cipher =
            QByteArray::fromHex("f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
                                "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");
        QCOMPARE(QAESEncryption::Decrypt(QAESEncryption::AES_256, QAESEncryption::CBC, cipher,
                                         kKey256, kIv, QAESEncryption::PKCS7),
                 kPlain);
        QCOMPARE(QAESEncryption::Crypt(QAESEncryption::AES_256, QAESEncryption::CBC, kPlain,
                                       kKey256, kIv, QAESEncryption::ZERO),
                 cipher);
    }

    void againstOpenssl_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("opensslCipher");
        const QList<QPair<int, QString>> levels = {{QAESEncryption::AES_128, "128"},
                                                   {QAESEncryption::AES_192, "192"},
                                                   {QAESEncryption::AES_256, "256"}};
        const QList<QPair<int, QString>> modes = {{QAESEncryption::ECB, "ecb"},
                                                  {QAESEncryption::CBC, "cbc"},
                                                  {QAESEncryption::CFB, "cfb"},
                                                  {QAESEncryption::OFB, "ofb"}};
        for (const auto &l : levels)
            for (const auto &m : modes)
                QTest::newRow(qPrintable(m.second + l.second))
                    << l.first << m.first << "aes-" + l.second + "-" + m.second;
    }

    void againstOpenssl()
    {
        QFETCH(int, level);
        QFETCH(int, mode);
        QFETCH(QString, opensslCipher);
        const QByteArray key = level == QAESEncryption::AES_128   ? kKey128
                               : level == QAESEncryption::AES_192 ? kKey192
                                                                  : kKey256;
        const QByteArray iv = mode == QAESEncryption::ECB ? QByteArray() : kIv;
        const auto aesLevel = QAESEncryption::Aes(level);
        const auto aesMode = QAESEncryption::Mode(mode);

        const QByteArray cipher =
            QAESEncryption::Crypt(aesLevel, aesMode, kPlain, key, kIv, QAESEncryption::ZERO);
        QCOMPARE(cipher.toHex(), openssl(opensslCipher, key, iv, kPlain, false).toHex());
        QCOMPARE(QAESEncryption::Decrypt(aesLevel, aesMode, cipher, key, kIv), kPlain);

        // Unaligned text: PKCS7 padding, then removal restores it.
        const QByteArray text = "Tonvexa configuration text of odd length!";
        const QByteArray padded =
            QAESEncryption::Crypt(aesLevel, aesMode, text, key, kIv, QAESEncryption::PKCS7);
        QCOMPARE(padded.size() % 16, 0);
        QCOMPARE(openssl(opensslCipher, key, iv, padded, true).toHex(),
                 (text + QByteArray(16 - text.size() % 16, char(16 - text.size() % 16))).toHex());
        QCOMPARE(QAESEncryption::RemovePadding(
                     QAESEncryption::Decrypt(aesLevel, aesMode, padded, key, kIv),
                     QAESEncryption::PKCS7),
                 text);
    }

    void longKeyActsAsItsFirstBytes()
    {
        const QByteArray longKey = kKey256 + QByteArray(32, '\x7f');
        QCOMPARE(QAESEncryption::Crypt(QAESEncryption::AES_256, QAESEncryption::CBC, kPlain,
                                       longKey, kIv),
                 QAESEncryption::Crypt(QAESEncryption::AES_256, QAESEncryption::CBC, kPlain,
                                       kKey256, kIv));
        QCOMPARE(
            QAESEncryption::ExpandKey(QAESEncryption::AES_256, QAESEncryption::CBC, kKey256).size(),
            240);
        QCOMPARE(
            QAESEncryption::ExpandKey(QAESEncryption::AES_128, QAESEncryption::ECB, kKey128).size(),
            176);
        QCOMPARE(
            QAESEncryption::ExpandKey(QAESEncryption::AES_192, QAESEncryption::ECB, kKey192).size(),
            208);
        // FIPS-197 appendix A.1: the last word of the AES-128 schedule.
        QCOMPARE(QAESEncryption::ExpandKey(QAESEncryption::AES_128, QAESEncryption::ECB, kKey128)
                     .right(4)
                     .toHex(),
                 QByteArray("b6630ca6"));
    }

    void badInputsGiveEmptyResults()
    {
        QVERIFY(QAESEncryption::Crypt(QAESEncryption::AES_128, QAESEncryption::CBC, kPlain, kKey128,
                                      kIv.left(15))
                    .isEmpty());
        QVERIFY(QAESEncryption::Crypt(QAESEncryption::AES_128, QAESEncryption::CBC, kPlain, kKey128)
                    .isEmpty());
        QVERIFY(
            QAESEncryption::Decrypt(QAESEncryption::AES_128, QAESEncryption::OFB, kPlain, kKey128)
                .isEmpty());
        QVERIFY(
            !QAESEncryption::Crypt(QAESEncryption::AES_128, QAESEncryption::ECB, kPlain, kKey128)
                 .isEmpty());
        QVERIFY(QAESEncryption::Crypt(QAESEncryption::AES_128, QAESEncryption::Mode(7), kPlain,
                                      kKey128, kIv)
                    .isEmpty());
        QVERIFY(QAESEncryption::Crypt(QAESEncryption::AES_256, QAESEncryption::CBC, kPlain, kKey128,
                                      kIv)
                    .isEmpty());
        // An unknown level is AES-128.
        QCOMPARE(
            QAESEncryption::Crypt(QAESEncryption::Aes(9), QAESEncryption::ECB, kPlain, kKey128),
            QAESEncryption::Crypt(QAESEncryption::AES_128, QAESEncryption::ECB, kPlain, kKey128));
        // CFB and OFB give a short last block for short input.
        const QByteArray cipher = QAESEncryption::Crypt(QAESEncryption::AES_128,
                                                        QAESEncryption::CFB, kPlain, kKey128, kIv);
        QCOMPARE(QAESEncryption::Decrypt(QAESEncryption::AES_128, QAESEncryption::CFB,
                                         cipher.left(40), kKey128, kIv),
                 kPlain.left(40));
        QCOMPARE(QAESEncryption::Decrypt(QAESEncryption::AES_128, QAESEncryption::CBC,
                                         cipher.left(40), kKey128, kIv)
                     .size(),
                 32);
    }

    void padding_data()
    {
        QTest::addColumn<int>("padding");
        QTest::addColumn<int>("size");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("zero aligned") << int(QAESEncryption::ZERO) << 32 << QByteArray();
        QTest::newRow("iso aligned") << int(QAESEncryption::ISO) << 32 << QByteArray();
        QTest::newRow("pkcs7 aligned")
            << int(QAESEncryption::PKCS7) << 32 << QByteArray(16, '\x10');
        QTest::newRow("iso 30") << int(QAESEncryption::ISO) << 30 << QByteArray::fromHex("8000");
        QTest::newRow("pkcs7 30") << int(QAESEncryption::PKCS7) << 30
                                  << QByteArray::fromHex("0202");
        QTest::newRow("zero 29") << int(QAESEncryption::ZERO) << 29 << QByteArray(3, '\0');
    }

    void padding()
    {
        QFETCH(int, padding);
        QFETCH(int, size);
        QFETCH(QByteArray, expected);
        QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::ECB,
                           QAESEncryption::Padding(padding));
        QCOMPARE(aes.getPadding(size, 16), expected);
    }

    void removePadding_data()
    {
        QTest::addColumn<int>("padding");
        QTest::addColumn<QByteArray>("in");
        QTest::addColumn<QByteArray>("out");
        QTest::newRow("pkcs7 three")
            << int(QAESEncryption::PKCS7) << QByteArray("abcde\x03\x03\x03") << QByteArray("abcde");
        QTest::newRow("pkcs7 zero byte")
            << int(QAESEncryption::PKCS7) << QByteArray("abc\x00", 4) << QByteArray("abc\x00", 4);
        QTest::newRow("pkcs7 0x90")
            << int(QAESEncryption::PKCS7) << QByteArray("abc\x90") << QByteArray("abc\x90");
        QTest::newRow("pkcs7 beyond length")
            << int(QAESEncryption::PKCS7) << QByteArray("abc\x10") << QByteArray("abc\x10");
        QTest::newRow("iso marker")
            << int(QAESEncryption::ISO) << QByteArray("ab\x80\x00\x00", 5) << QByteArray("ab");
        QTest::newRow("iso no marker") << int(QAESEncryption::ISO) << QByteArray("ab\x41\x00", 4)
                                       << QByteArray("ab\x41\x00", 4);
        QTest::newRow("iso zeros only")
            << int(QAESEncryption::ISO) << QByteArray(3, '\0') << QByteArray(3, '\0');
        QTest::newRow("zero trailing")
            << int(QAESEncryption::ZERO) << QByteArray("ab\x00\x00", 4) << QByteArray("ab");
        QTest::newRow("zero only")
            << int(QAESEncryption::ZERO) << QByteArray(3, '\0') << QByteArray();
        QTest::newRow("empty") << int(QAESEncryption::PKCS7) << QByteArray() << QByteArray();
    }

    void removePadding()
    {
        QFETCH(int, padding);
        QFETCH(QByteArray, in);
        QFETCH(QByteArray, out);
        QCOMPARE(QAESEncryption::RemovePadding(in, QAESEncryption::Padding(padding)), out);
    }
};

QTEST_GUILESS_MAIN(TestQAESEncryption)
#include "tst_qaes_encryption.moc"
