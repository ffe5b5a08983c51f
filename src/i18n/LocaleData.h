#pragma once

#include <QString>

// Locale numbers and items by the platform's numbering.
inline constexpr qint32 LOCALE_USER_DEFAULT = 1024;
inline constexpr qint32 LOCALE_SNATIVELANGNAME = 4;
inline constexpr qint32 LOCALE_SNATIVECTRYNAME = 8;
inline constexpr qint32 LOCALE_SISO639LANGNAME = 89;
inline constexpr qint32 LOCALE_SISO3166CTRYNAME = 90;

namespace LocaleData {

// One item of a locale: the ISO 639 language name ("de"), the ISO 3166 country name
// ("DE"), or the language or country named in the locale's own language ("Deutsch",
// "Deutschland"). False when the locale is unknown, has no such item, or the item
// constant is not one of the four. The text is at most 255 characters.
// LOCALE_USER_DEFAULT stands for the user's own locale (userLocaleName); any other
// number is a locale identifier as the platform numbers them (1031 German (Germany)).
bool localeItem(qint32 locale, qint32 item, QString &text);
// The same items of a locale given by its name ("pt_BR"), which need not be one the
// platform has a number for.
bool localeItem(const QString &localeName, qint32 item, QString &text);

// The name of the user's own locale, such as "de_DE": the override when one is set,
// otherwise the system locale. Under the C or POSIX locale it is empty, as that
// locale has no language.
QString userLocaleName();

// Makes userLocaleName return the given name ("de_DE", "C"); an empty name goes
// back to the system locale.
void setUserLocaleName(const QString &name);

} // namespace LocaleData
