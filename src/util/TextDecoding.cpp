#include "util/TextDecoding.h"

#include <QStringDecoder>

#include <unicode/ucnv.h>

#include <memory>

QString DecodeUtf8OrWindows1252(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    // Every byte of the code page is one UTF-16 unit, the five it leaves free
    // (0x81, 0x8D, 0x8F, 0x90, 0x9D) being the control characters of the same number.
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UConverter, decltype(&ucnv_close)> cp1252(
        ucnv_open("windows-1252", &status), &ucnv_close);
    text.resize(bytes.size());
    if (U_SUCCESS(status)) {
        const int32_t length =
            ucnv_toUChars(cp1252.get(), reinterpret_cast<UChar *>(text.data()),
                          int32_t(text.size()), bytes.data(), int32_t(bytes.size()), &status);
        if (U_SUCCESS(status)) {
            text.truncate(length);
            return text;
        }
    }
    // An ICU without its converter data: the bytes as Latin-1 at least keep every letter.
    return QString::fromLatin1(bytes);
}
