/*
 * Converts file names between the system's bytes and QString, with a lone surrogate standing for
 * each byte that is not UTF-8. Each direction converts the whole name at once where it can and
 * goes through it piece by piece otherwise.
 */
#include "util/NativeFileName.h"

#include <algorithm>

namespace {

constexpr char16_t kEscapeBase = 0xDC00;

bool isEscapedByte(QChar c)
{
    return c.unicode() >= kEscapeBase + 0x80 && c.unicode() <= kEscapeBase + 0xFF;
}

// Length of the valid UTF-8 sequence at the start of bytes, 0 when there is none.
qsizetype validSequence(QByteArrayView bytes)
{
    // Needs at least one byte. Leads 0x80 to 0xC1 and those above 0xF4 start no valid sequence.
    const auto lead = static_cast<unsigned char>(bytes[0]);
    const qsizetype length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (lead >= 0x80 && (lead < 0xC2 || lead > 0xF4))
        return 0;
    if (length > bytes.size() || !bytes.first(length).isValidUtf8())
        return 0;
    return length;
}

} // namespace

QByteArray NativeFileName(const QString &path)
{
    if (std::none_of(path.cbegin(), path.cend(), isEscapedByte))
        return path.toUtf8();
    QByteArray bytes;
    qsizetype start = 0;
    // Goes one step past the end to add the text after the last escaped byte: for "a", U+DCFF,
    // "b", i = 1 adds "a" and byte FF, i = 3 adds "b".
    for (qsizetype i = 0; i <= path.size(); ++i) {
        if (i < path.size() && !isEscapedByte(path.at(i)))
            continue;
        bytes += QStringView(path).sliced(start, i - start).toUtf8();
        if (i < path.size())
            bytes += char(path.at(i).unicode() - kEscapeBase);
        start = i + 1;
    }
    return bytes;
}

QString FileNameFromNative(QByteArrayView bytes)
{
    if (bytes.isValidUtf8())
        return QString::fromUtf8(bytes);
    QString text;
    while (!bytes.isEmpty()) {
        const qsizetype length = validSequence(bytes);
        if (length == 0) {
            // Takes a single byte, 0xE9 becoming U+DCE9, since the next one may start a valid
            // sequence.
            text += QChar(char16_t(kEscapeBase + static_cast<unsigned char>(bytes[0])));
            bytes = bytes.sliced(1);
        } else {
            text += QString::fromUtf8(bytes.first(length));
            bytes = bytes.sliced(length);
        }
    }
    return text;
}
