/*
 * Looks up language and country codes and names through ICU. Both localeItem overloads first
 * obtain an ICU locale id, one from a number and one from a name, and then share itemOfId, which
 * picks the ICU function for the item. The only state is the override of the user's locale name,
 * which affects number look-ups through LOCALE_USER_DEFAULT alone.
 */
#include "i18n/LocaleData.h"

#include <QLocale>

#include <unicode/uloc.h>

namespace LocaleData {

namespace {

QString &userLocaleOverride()
{
    static QString name;
    return name;
}

constexpr qsizetype kMaxItemLength = 255;

// The ICU locale id of a locale number; empty when there is none.
QByteArray icuLocaleId(qint32 locale)
{
    // The user's locale goes by name, not through ICU's number table, so an override takes effect
    // at once. Under the C locale the id is empty and localeItem returns false.
    if (locale == LOCALE_USER_DEFAULT) {
        QString name = userLocaleName();
        name.replace(u'-', u'_');
        return name.toLatin1();
    }
    // One zeroed byte more than ICU is told of keeps the text terminated even when an id fills the
    // whole capacity.
    char buffer[ULOC_FULLNAME_CAPACITY + 1] = {};
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = uloc_getLocaleForLCID(static_cast<uint32_t>(locale), buffer,
                                                 ULOC_FULLNAME_CAPACITY, &status);
    if (U_FAILURE(status) || length <= 0)
        return QByteArray();
    return QByteArray(buffer, length);
}

template<typename Getter> bool codeItem(const QByteArray &id, Getter getter, QString &text)
{
    char buffer[ULOC_FULLNAME_CAPACITY + 1] = {};
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = getter(id.constData(), buffer, ULOC_FULLNAME_CAPACITY, &status);
    // A length of zero means the id lacks this part: "de" has a language but no country.
    if (U_FAILURE(status) || length <= 0)
        return false;
    text = QString::fromLatin1(buffer, length);
    return true;
}

template<typename Getter> bool displayItem(const QByteArray &id, Getter getter, QString &text)
{
    UChar buffer[512];
    UErrorCode status = U_ZERO_ERROR;
    // The id is passed twice, as the locale to name and as the language to name it in, which gives
    // "Deutsch" rather than "German" for "de".
    const int32_t length = getter(id.constData(), id.constData(), buffer, 512, &status);
    // ICU falls back to the bare code when it has no name: that is no name to us.
    if (U_FAILURE(status) || status == U_USING_DEFAULT_WARNING || length <= 0)
        return false;
    text =
        QString::fromUtf16(reinterpret_cast<const char16_t *>(buffer), length).left(kMaxItemLength);
    return true;
}

bool itemOfId(const QByteArray &id, qint32 item, QString &text)
{
    switch (item) {
    case LOCALE_SISO639LANGNAME:
        return codeItem(id, uloc_getLanguage, text);
    case LOCALE_SISO3166CTRYNAME:
        return codeItem(id, uloc_getCountry, text);
    case LOCALE_SNATIVELANGNAME:
        return displayItem(id, uloc_getDisplayLanguage, text);
    case LOCALE_SNATIVECTRYNAME:
        return displayItem(id, uloc_getDisplayCountry, text);
    default:
        return false;
    }
}

} // namespace

QString userLocaleName()
{
    QString name = userLocaleOverride();
    if (name.isEmpty())
        name = QLocale::system().name();
    // The test comes after the override is applied, so setting "C" as the override also gives an
    // empty name.
    if (name == u"C" || name == u"POSIX")
        return QString();
    return name;
}

void setUserLocaleName(const QString &name)
{
    userLocaleOverride() = name;
}

bool localeItem(qint32 locale, qint32 item, QString &text)
{
    const QByteArray id = icuLocaleId(locale);
    return !id.isEmpty() && itemOfId(id, item, text);
}

bool localeItem(const QString &localeName, qint32 item, QString &text)
{
    const QByteArray id = localeName.toLatin1();
    return !id.isEmpty() && itemOfId(id, item, text);
}

} // namespace LocaleData
