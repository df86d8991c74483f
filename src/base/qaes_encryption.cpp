#include "base/qaes_encryption.h"

#include <cstring>

namespace {
const quint8 kSbox[256] = {
    0x63, 0x7c, 0x77, 0x7b, 0xf2, 0x6b, 0x6f, 0xc5, 0x30, 0x01, 0x67, 0x2b, 0xfe, 0xd7, 0xab, 0x76,
    0xca, 0x82, 0xc9, 0x7d, 0xfa, 0x59, 0x47, 0xf0, 0xad, 0xd4, 0xa2, 0xaf, 0x9c, 0xa4, 0x72, 0xc0,
    0xb7, 0xfd, 0x93, 0x26, 0x36, 0x3f, 0xf7, 0xcc, 0x34, 0xa5, 0xe5, 0xf1, 0x71, 0xd8, 0x31, 0x15,
    0x04, 0xc7, 0x23, 0xc3, 0x18, 0x96, 0x05, 0x9a, 0x07, 0x12, 0x80, 0xe2, 0xeb, 0x27, 0xb2, 0x75,
    0x09, 0x83, 0x2c, 0x1a, 0x1b, 0x6e, 0x5a, 0xa0, 0x52, 0x3b, 0xd6, 0xb3, 0x29, 0xe3, 0x2f, 0x84,
    0x53, 0xd1, 0x00, 0xed, 0x20, 0xfc, 0xb1, 0x5b, 0x6a, 0xcb, 0xbe, 0x39, 0x4a, 0x4c, 0x58, 0xcf,
    0xd0, 0xef, 0xaa, 0xfb, 0x43, 0x4d, 0x33, 0x85, 0x45, 0xf9, 0x02, 0x7f, 0x50, 0x3c, 0x9f, 0xa8,
    0x51, 0xa3, 0x40, 0x8f, 0x92, 0x9d, 0x38, 0xf5, 0xbc, 0xb6, 0xda, 0x21, 0x10, 0xff, 0xf3, 0xd2,
    0xcd, 0x0c, 0x13, 0xec, 0x5f, 0x97, 0x44, 0x17, 0xc4, 0xa7, 0x7e, 0x3d, 0x64, 0x5d, 0x19, 0x73,
    0x60, 0x81, 0x4f, 0xdc, 0x22, 0x2a, 0x90, 0x88, 0x46, 0xee, 0xb8, 0x14, 0xde, 0x5e, 0x0b, 0xdb,
    0xe0, 0x32, 0x3a, 0x0a, 0x49, 0x06, 0x24, 0x5c, 0xc2, 0xd3, 0xac, 0x62, 0x91, 0x95, 0xe4, 0x79,
    0xe7, 0xc8, 0x37, 0x6d, 0x8d, 0xd5, 0x4e, 0xa9, 0x6c, 0x56, 0xf4, 0xea, 0x65, 0x7a, 0xae, 0x08,
    0xba, 0x78, 0x25, 0x2e, 0x1c, 0xa6, 0xb4, 0xc6, 0xe8, 0xdd, 0x74, 0x1f, 0x4b, 0xbd, 0x8b, 0x8a,
    0x70, 0x3e, 0xb5, 0x66, 0x48, 0x03, 0xf6, 0x0e, 0x61, 0x35, 0x57, 0xb9, 0x86, 0xc1, 0x1d, 0x9e,
    0xe1, 0xf8, 0x98, 0x11, 0x69, 0xd9, 0x8e, 0x94, 0x9b, 0x1e, 0x87, 0xe9, 0xce, 0x55, 0x28, 0xdf,
    0x8c, 0xa1, 0x89, 0x0d, 0xbf, 0xe6, 0x42, 0x68, 0x41, 0x99, 0x2d, 0x0f, 0xb0, 0x54, 0xbb, 0x16};

const quint8 kRcon[14] = {0x8d, 0x01, 0x02, 0x04, 0x08, 0x10, 0x20,
                          0x40, 0x80, 0x1b, 0x36, 0x6c, 0xd8, 0xab};

inline quint8 xTime(quint8 x)
{
    return quint8((x << 1) ^ (((x >> 7) & 1) * 0x1b));
}

inline quint8 multiply(quint8 x, quint8 y)
{
    return quint8(((y & 1) * x) ^ ((y >> 1 & 1) * xTime(x)) ^ ((y >> 2 & 1) * xTime(xTime(x)))
                  ^ ((y >> 3 & 1) * xTime(xTime(xTime(x))))
                  ^ ((y >> 4 & 1) * xTime(xTime(xTime(xTime(x))))));
}
} // namespace

QByteArray QAESEncryption::Crypt(Aes level, Mode mode, const QByteArray &rawText,
                                 const QByteArray &key, const QByteArray &iv, Padding padding)
{
    return QAESEncryption(level, mode, padding).encode(rawText, key, iv);
}

QByteArray QAESEncryption::Decrypt(Aes level, Mode mode, const QByteArray &rawText,
                                   const QByteArray &key, const QByteArray &iv, Padding padding)
{
    return QAESEncryption(level, mode, padding).decode(rawText, key, iv);
}

QByteArray QAESEncryption::ExpandKey(Aes level, Mode mode, const QByteArray &key)
{
    return QAESEncryption(level, mode).expandKey(key);
}

QByteArray QAESEncryption::RemovePadding(const QByteArray &rawText, Padding padding)
{
    if (rawText.isEmpty())
        return rawText;
    QByteArray ret(rawText);
    switch (padding) {
    case ZERO: {
        int n = ret.size();
        while (n > 0 && ret.at(n - 1) == '\x00')
            --n;
        ret.truncate(n);
        break;
    }
    case PKCS7: {
        const int n = qint8(ret.at(ret.size() - 1));
        if (n >= 1 && n <= ret.size())
            ret.chop(n);
        break;
    }
    case ISO: {
        int marker = ret.size() - 1;
        while (marker >= 0 && ret.at(marker) == '\x00')
            --marker;
        if (marker >= 0 && quint8(ret.at(marker)) == 0x80)
            ret.truncate(marker);
        break;
    }
    }
    return ret;
}

QAESEncryption::QAESEncryption(Aes level, Mode mode, Padding padding)
    : m_level(level)
    , m_mode(mode)
    , m_padding(padding)
{
    std::memcpy(m_sbox, kSbox, sizeof m_sbox);
    for (int i = 0; i < 256; ++i)
        m_rsbox[kSbox[i]] = quint8(i);
    std::memcpy(m_rcon, kRcon, sizeof m_rcon);

    switch (level) {
    case AES_192: {
        AES192 aes;
        m_nk = aes.nk;
        m_keyLen = aes.keylen;
        m_nr = aes.nr;
        break;
    }
    case AES_256: {
        AES256 aes;
        m_nk = aes.nk;
        m_keyLen = aes.keylen;
        m_nr = aes.nr;
        break;
    }
    default: {
        m_level = AES_128;
        AES128 aes;
        m_nk = aes.nk;
        m_keyLen = aes.keylen;
        m_nr = aes.nr;
        break;
    }
    }
}

QAESEncryption::~QAESEncryption() = default;

QByteArray QAESEncryption::getPadding(int currentSize, int alignment)
{
    const int size = (alignment - currentSize % alignment) % alignment;
    switch (m_padding) {
    case PKCS7:
        if (size == 0)
            return QByteArray(alignment, char(alignment));
        return QByteArray(size, char(size));
    case ISO:
        if (size == 0)
            return QByteArray();
        return QByteArray(1, char(0x80)) + QByteArray(size - 1, '\x00');
    case ZERO:
    default:
        return QByteArray(size, '\x00');
    }
}

QByteArray QAESEncryption::expandKey(const QByteArray &key)
{
    if (key.size() < m_keyLen)
        return QByteArray(); // a short key is refused
    quint8 tempa[4];
    QByteArray roundKey(key); // bytes beyond the key length end up behind the schedule

    for (int i = m_nk; i < m_nb * (m_nr + 1); ++i) {
        for (int k = 0; k < 4; ++k)
            tempa[k] = quint8(roundKey.at((i - 1) * 4 + k));
        if (i % m_nk == 0) {
            const quint8 t = tempa[0];
            tempa[0] = getSBoxValue(tempa[1]);
            tempa[1] = getSBoxValue(tempa[2]);
            tempa[2] = getSBoxValue(tempa[3]);
            tempa[3] = getSBoxValue(t);
            tempa[0] = tempa[0] ^ m_rcon[i / m_nk];
        }
        if (m_level == AES_256 && i % m_nk == 4) {
            for (int k = 0; k < 4; ++k)
                tempa[k] = getSBoxValue(tempa[k]);
        }
        for (int k = 0; k < 4; ++k)
            roundKey.insert(i * 4 + k, char(quint8(roundKey.at((i - m_nk) * 4 + k)) ^ tempa[k]));
    }
    return roundKey;
}

void QAESEncryption::addRoundKey(quint8 round, const QByteArray &expKey)
{
    QByteArray::iterator it = m_state->begin();
    for (int i = 0; i < 16; ++i)
        it[i] =
            char(quint8(it[i]) ^ quint8(expKey.at(round * m_nb * 4 + (i / 4) * m_nb + (i % 4))));
}

void QAESEncryption::subBytes()
{
    QByteArray::iterator it = m_state->begin();
    for (int i = 0; i < 16; ++i)
        it[i] = char(getSBoxValue(quint8(it[i])));
}

void QAESEncryption::shiftRows()
{
    QByteArray::iterator it = m_state->begin();
    quint8 temp;
    // Row 1 shifts left by one, row 2 by two, row 3 by three.
    temp = quint8(it[1]);
    it[1] = it[5];
    it[5] = it[9];
    it[9] = it[13];
    it[13] = char(temp);

    temp = quint8(it[2]);
    it[2] = it[10];
    it[10] = char(temp);
    temp = quint8(it[6]);
    it[6] = it[14];
    it[14] = char(temp);

    temp = quint8(it[3]);
    it[3] = it[15];
    it[15] = it[11];
    it[11] = it[7];
    it[7] = char(temp);
}

void QAESEncryption::mixColumns()
{
    QByteArray::iterator it = m_state->begin();
    for (int i = 0; i < 16; i += 4) {
        const quint8 t = quint8(it[i]);
        const quint8 all =
            quint8(it[i]) ^ quint8(it[i + 1]) ^ quint8(it[i + 2]) ^ quint8(it[i + 3]);
        quint8 tm = xTime(quint8(it[i]) ^ quint8(it[i + 1]));
        it[i] = char(quint8(it[i]) ^ tm ^ all);
        tm = xTime(quint8(it[i + 1]) ^ quint8(it[i + 2]));
        it[i + 1] = char(quint8(it[i + 1]) ^ tm ^ all);
        tm = xTime(quint8(it[i + 2]) ^ quint8(it[i + 3]));
        it[i + 2] = char(quint8(it[i + 2]) ^ tm ^ all);
        tm = xTime(quint8(it[i + 3]) ^ t);
        it[i + 3] = char(quint8(it[i + 3]) ^ tm ^ all);
    }
}

QByteArray QAESEncryption::cipher(const QByteArray &expKey, const QByteArray &in)
{
    QByteArray output(in);
    m_state = &output;
    addRoundKey(0, expKey);
    for (int round = 1; round < m_nr; ++round) {
        subBytes();
        shiftRows();
        mixColumns();
        addRoundKey(quint8(round), expKey);
    }
    subBytes();
    shiftRows();
    addRoundKey(quint8(m_nr), expKey);
    m_state = nullptr;
    return output;
}

void QAESEncryption::invMixColumns()
{
    QByteArray::iterator it = m_state->begin();
    for (int i = 0; i < 16; i += 4) {
        const quint8 a = quint8(it[i]), b = quint8(it[i + 1]), c = quint8(it[i + 2]),
                     d = quint8(it[i + 3]);
        it[i] = char(multiply(a, 0x0e) ^ multiply(b, 0x0b) ^ multiply(c, 0x0d) ^ multiply(d, 0x09));
        it[i + 1] =
            char(multiply(a, 0x09) ^ multiply(b, 0x0e) ^ multiply(c, 0x0b) ^ multiply(d, 0x0d));
        it[i + 2] =
            char(multiply(a, 0x0d) ^ multiply(b, 0x09) ^ multiply(c, 0x0e) ^ multiply(d, 0x0b));
        it[i + 3] =
            char(multiply(a, 0x0b) ^ multiply(b, 0x0d) ^ multiply(c, 0x09) ^ multiply(d, 0x0e));
    }
}

void QAESEncryption::invSubBytes()
{
    QByteArray::iterator it = m_state->begin();
    for (int i = 0; i < 16; ++i)
        it[i] = char(getSBoxInvert(quint8(it[i])));
}

void QAESEncryption::invShiftRows()
{
    QByteArray::iterator it = m_state->begin();
    quint8 temp;
    temp = quint8(it[13]);
    it[13] = it[9];
    it[9] = it[5];
    it[5] = it[1];
    it[1] = char(temp);

    temp = quint8(it[10]);
    it[10] = it[2];
    it[2] = char(temp);
    temp = quint8(it[14]);
    it[14] = it[6];
    it[6] = char(temp);

    temp = quint8(it[7]);
    it[7] = it[11];
    it[11] = it[15];
    it[15] = it[3];
    it[3] = char(temp);
}

QByteArray QAESEncryption::invCipher(const QByteArray &expKey, const QByteArray &in)
{
    QByteArray output(in);
    m_state = &output;
    addRoundKey(quint8(m_nr), expKey);
    for (int round = m_nr - 1; round > 0; --round) {
        invShiftRows();
        invSubBytes();
        addRoundKey(quint8(round), expKey);
        invMixColumns();
    }
    invShiftRows();
    invSubBytes();
    addRoundKey(0, expKey);
    m_state = nullptr;
    return output;
}

QByteArray QAESEncryption::byteXor(const QByteArray &a, const QByteArray &b)
{
    const int n = qMin(a.size(), b.size());
    QByteArray ret(n, '\x00');
    for (int i = 0; i < n; ++i)
        ret[i] = char(quint8(a.at(i)) ^ quint8(b.at(i)));
    return ret;
}

QByteArray QAESEncryption::checkedExpandedKey(const QByteArray &key, const QByteArray &iv)
{
    if (m_mode != ECB && iv.size() != m_blocklen)
        return QByteArray();
    if (m_mode < ECB || m_mode > OFB)
        return QByteArray();
    return expandKey(key);
}

QByteArray QAESEncryption::ofbKeystream(const QByteArray &expKey, const QByteArray &iv, int length)
{
    QByteArray keystream;
    QByteArray block(iv);
    while (keystream.size() < length) {
        block = cipher(expKey, block);
        keystream.append(block);
    }
    return keystream;
}

QByteArray QAESEncryption::encode(const QByteArray &rawText, const QByteArray &key,
                                  const QByteArray &iv)
{
    const QByteArray expandedKey = checkedExpandedKey(key, iv);
    if (expandedKey.isEmpty())
        return QByteArray();
    const QByteArray alignedText = rawText + getPadding(rawText.size(), m_blocklen);
    QByteArray ret;
    switch (m_mode) {
    case ECB:
        for (int i = 0; i < alignedText.size(); i += m_blocklen)
            ret.append(cipher(expandedKey, alignedText.mid(i, m_blocklen)));
        break;
    case CBC: {
        QByteArray ivTemp(iv);
        for (int i = 0; i < alignedText.size(); i += m_blocklen) {
            ivTemp = cipher(expandedKey, byteXor(alignedText.mid(i, m_blocklen), ivTemp));
            ret.append(ivTemp);
        }
        break;
    }
    case CFB: {
        QByteArray feedback(iv);
        for (int i = 0; i < alignedText.size(); i += m_blocklen) {
            feedback = byteXor(alignedText.mid(i, m_blocklen), cipher(expandedKey, feedback));
            ret.append(feedback);
        }
        break;
    }
    case OFB:
        ret = byteXor(alignedText, ofbKeystream(expandedKey, iv, alignedText.size()));
        break;
    }
    return ret;
}

QByteArray QAESEncryption::decode(const QByteArray &rawText, const QByteArray &key,
                                  const QByteArray &iv)
{
    const QByteArray expandedKey = checkedExpandedKey(key, iv);
    if (expandedKey.isEmpty())
        return QByteArray();
    QByteArray ret;
    switch (m_mode) {
    case ECB:
        // A short last block cannot be deciphered and is dropped.
        for (int i = 0; i + m_blocklen <= rawText.size(); i += m_blocklen)
            ret.append(invCipher(expandedKey, rawText.mid(i, m_blocklen)));
        break;
    case CBC: {
        QByteArray ivTemp(iv);
        for (int i = 0; i + m_blocklen <= rawText.size(); i += m_blocklen) {
            const QByteArray block = rawText.mid(i, m_blocklen);
            ret.append(byteXor(invCipher(expandedKey, block), ivTemp));
            ivTemp = block;
        }
        break;
    }
    case CFB: {
        QByteArray feedback(iv);
        for (int i = 0; i < rawText.size(); i += m_blocklen) {
            const QByteArray block = rawText.mid(i, m_blocklen);
            ret.append(byteXor(block, cipher(expandedKey, feedback)));
            feedback = block;
        }
        break;
    }
    case OFB:
        ret = byteXor(rawText, ofbKeystream(expandedKey, iv, rawText.size()));
        break;
    }
    return ret;
}

QByteArray QAESEncryption::removePadding(const QByteArray &rawText)
{
    return RemovePadding(rawText, m_padding);
}

QString QAESEncryption::printArray(const uchar *arr, int size)
{
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(arr), size).toHex());
}
