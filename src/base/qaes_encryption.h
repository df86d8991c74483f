#pragma once

#include <QByteArray>
#include <QObject>

// AES (FIPS-197) over byte arrays with the ECB, CBC, CFB-128 and OFB modes and three paddings.
// One object serves one call at a time; the static conveniences may run on any thread.
class QAESEncryption : public QObject
{
    Q_OBJECT

public:
    enum Aes { AES_128 = 0, AES_192 = 1, AES_256 = 2 };
    enum Mode { ECB = 0, CBC = 1, CFB = 2, OFB = 3 };
    enum Padding { ZERO = 0, PKCS7 = 1, ISO = 2 };

    struct AES128
    {
        int nk = 4;
        int keylen = 16;
        int nr = 10;
    };
    struct AES192
    {
        int nk = 6;
        int keylen = 24;
        int nr = 12;
    };
    struct AES256
    {
        int nk = 8;
        int keylen = 32;
        int nr = 14;
    };

    static QByteArray Crypt(Aes level, Mode mode, const QByteArray &rawText, const QByteArray &key,
                            const QByteArray &iv = QByteArray(), Padding padding = ISO);
    static QByteArray Decrypt(Aes level, Mode mode, const QByteArray &rawText,
                              const QByteArray &key, const QByteArray &iv = QByteArray(),
                              Padding padding = ISO);
    static QByteArray ExpandKey(Aes level, Mode mode, const QByteArray &key);
    static QByteArray RemovePadding(const QByteArray &rawText, Padding padding = ISO);

    QAESEncryption(Aes level, Mode mode, Padding padding = ISO);
    ~QAESEncryption() override;

    QByteArray encode(const QByteArray &rawText, const QByteArray &key,
                      const QByteArray &iv = QByteArray());
    QByteArray decode(const QByteArray &rawText, const QByteArray &key,
                      const QByteArray &iv = QByteArray());
    QByteArray removePadding(const QByteArray &rawText);
    QByteArray expandKey(const QByteArray &key);

    QByteArray getPadding(int currentSize, int alignment);
    QString printArray(const uchar *arr, int size);

private:
    int m_nb = 4;
    int m_blocklen = 16;
    Aes m_level;
    Mode m_mode;
    int m_nk;
    int m_keyLen;
    int m_nr;
    Padding m_padding;
    QByteArray *m_state = nullptr;

    quint8 m_sbox[256];
    quint8 m_rsbox[256];
    quint8 m_rcon[14];

    quint8 getSBoxValue(quint8 num) { return m_sbox[num]; }
    quint8 getSBoxInvert(quint8 num) { return m_rsbox[num]; }

    void addRoundKey(quint8 round, const QByteArray &expKey);
    void subBytes();
    void shiftRows();
    void mixColumns();
    void invMixColumns();
    void invSubBytes();
    void invShiftRows();
    QByteArray cipher(const QByteArray &expKey, const QByteArray &in);
    QByteArray invCipher(const QByteArray &expKey, const QByteArray &in);
    QByteArray byteXor(const QByteArray &a, const QByteArray &b);
    // The expanded key, or empty when the IV, mode or key does not fit.
    QByteArray checkedExpandedKey(const QByteArray &key, const QByteArray &iv);
    QByteArray ofbKeystream(const QByteArray &expKey, const QByteArray &iv, int length);
};
