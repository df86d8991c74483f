#include "common/file_name_codec.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTextCodec>

namespace {

constexpr ushort kEscapeBase = 0xDC00;
constexpr ushort kFirstEscape = 0xDC80;
constexpr ushort kLastEscape = 0xDCFF;

// Bytes a valid sequence with this lead byte needs, 0 for a byte that cannot lead.
int sequence_length(uchar lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// Whether bytes[1..length-1] continue the sequence of bytes[0] (no overlong forms, no surrogates,
// nothing above U+10FFFF).
bool continues(const uchar *bytes, int length)
{
    for (int i = 1; i < length; ++i)
        if ((bytes[i] & 0xC0) != 0x80)
            return false;
    const uchar lead = bytes[0];
    const uchar second = bytes[1];
    if (lead == 0xE0)
        return second >= 0xA0;
    if (lead == 0xED)
        return second <= 0x9F;
    if (lead == 0xF0)
        return second >= 0x90;
    if (lead == 0xF4)
        return second <= 0x8F;
    return true;
}

uint decode(const uchar *bytes, int length)
{
    if (length == 1)
        return bytes[0];
    uint code = bytes[0] & (0x7F >> length);
    for (int i = 1; i < length; ++i)
        code = (code << 6) | (bytes[i] & 0x3F);
    return code;
}

void append_utf8(QByteArray &out, uint code)
{
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

// UTF-8 that keeps every byte. A stream converted in pieces keeps an incomplete sequence at the
// end of a piece in the converter state.
class FileNameCodec : public QTextCodec
{
public:
    QByteArray name() const override { return QByteArrayLiteral("UTF-8 (bytes kept)"); }
    QList<QByteArray> aliases() const override { return {}; }
    // Not UTF-8's own number (106): Qt's folder listings then ask this codec, not their own
    // UTF-8 check, whether a name can be read.
    int mibEnum() const override { return 3106; }

protected:
    QString convertToUnicode(const char *in, int length, ConverterState *state) const override
    {
        // Bytes kept from the previous piece: the start of a sequence.
        QByteArray pending;
        if (state && state->remainingChars > 0) {
            for (int i = 0; i < state->remainingChars; ++i)
                pending += char(state->state_data[i]);
            state->remainingChars = 0;
        }
        const QByteArray joined = pending.isEmpty() ? QByteArray::fromRawData(in, length)
                                                    : pending + QByteArray(in, length);
        const auto *bytes = reinterpret_cast<const uchar *>(joined.constData());
        const int size = joined.size();

        QString out;
        out.reserve(size);
        int i = 0;
        while (i < size) {
            const int need = sequence_length(bytes[i]);
            if (need > 1 && i + need > size && state) {
                // Possibly cut by the end of the piece: kept for the next one when it may continue.
                bool mayContinue = true;
                for (int k = i + 1; k < size; ++k)
                    mayContinue = mayContinue && (bytes[k] & 0xC0) == 0x80;
                if (mayContinue && size - i < 4) {
                    for (int k = i; k < size; ++k)
                        state->state_data[k - i] = bytes[k];
                    state->remainingChars = size - i;
                    break;
                }
            }
            if (need == 0 || i + need > size || (need > 1 && !continues(bytes + i, need))) {
                out += QChar(ushort(kEscapeBase + bytes[i]));
                ++i;
                continue;
            }
            const uint code = decode(bytes + i, need);
            if (code >= 0x10000) {
                out += QChar(QChar::highSurrogate(code));
                out += QChar(QChar::lowSurrogate(code));
            } else {
                out += QChar(ushort(code));
            }
            i += need;
        }
        return out;
    }

    QByteArray convertFromUnicode(const QChar *in, int length, ConverterState *state) const override
    {
        QByteArray out;
        out.reserve(length * 3);
        int i = 0;
        if (state && state->remainingChars > 0) {
            // A high surrogate that ended the previous piece.
            const ushort high = ushort(state->state_data[0]);
            state->remainingChars = 0;
            if (length > 0 && in[0].isLowSurrogate()) {
                append_utf8(out, QChar::surrogateToUcs4(high, in[0].unicode()));
                i = 1;
            } else {
                out += '?';
                ++state->invalidChars;
            }
        }
        for (; i < length; ++i) {
            const ushort c = in[i].unicode();
            if (QChar::isHighSurrogate(c)) {
                if (i + 1 < length && in[i + 1].isLowSurrogate()) {
                    append_utf8(out, QChar::surrogateToUcs4(c, in[i + 1].unicode()));
                    ++i;
                } else if (i + 1 == length && state) {
                    state->state_data[0] = c;
                    state->remainingChars = 1;
                } else {
                    out += '?';
                    if (state)
                        ++state->invalidChars;
                }
            } else if (c >= kFirstEscape && c <= kLastEscape) {
                out += char(c - kEscapeBase);
            } else if (QChar::isLowSurrogate(c)) {
                out += '?';
                if (state)
                    ++state->invalidChars;
            } else {
                append_utf8(out, c);
            }
        }
        return out;
    }
};

} // namespace

bool install_file_name_codec()
{
    QTextCodec *current = QTextCodec::codecForLocale();
    if (current && current->mibEnum() == 3106)
        return true;
    if (!current || current->mibEnum() != 106)
        return false;
    // Codecs are registered for good by their constructor and never deleted.
    static FileNameCodec *codec = new FileNameCodec;
    QTextCodec::setCodecForLocale(codec);
    return true;
}

bool is_kept_byte(const QString &text, int index)
{
    const ushort c = text.at(index).unicode();
    // The low half of a surrogate pair is a character's, not a byte's.
    return c >= kFirstEscape && c <= kLastEscape
           && !(index > 0 && text.at(index - 1).isHighSurrogate());
}

bool has_undecodable_bytes(const QString &text)
{
    for (int i = 0; i < text.size(); ++i)
        if (is_kept_byte(text, i))
            return true;
    return false;
}
