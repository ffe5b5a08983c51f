#pragma once

#include <QString>

// One locale described for a language choice.
struct TMyLocaleInfo {
    quint32 LocaleID = 0;
    QString Language;        // ISO 639 language name, lower case
    QString Country;         // ISO 3166 country name, lower case
    QString CountryLanguage; // "Language-Country", or Language alone
    QString Caption;         // "de - Deutsch ( Deutschland )" or "de - Deutsch"
};
