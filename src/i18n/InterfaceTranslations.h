#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

// The translations of the interface for one language, in the translator's codes ("de",
// "pt-br"): the program's own texts, built in as ":/i18n/duelark_<locale>.qm", and
// Qt's own (standard buttons, the file dialog, the context menus of text boxes) from
// Qt's translations folder. English is the language of the code and needs neither.
//
// Installing or removing a translation makes Qt send every widget a LanguageChange,
// on which the windows set their texts again.
class InterfaceTranslations {
public:
    InterfaceTranslations();
    ~InterfaceTranslations();
    InterfaceTranslations(const InterfaceTranslations &) = delete;
    InterfaceTranslations &operator=(const InterfaceTranslations &) = delete;

    // Puts in the translations of the language in place of the current ones; a language
    // without a translation of the program's texts gives the English texts (Qt's own
    // texts then stay English too, so that a window never mixes two languages).
    // Returns whether the program's texts are translated.
    bool use(const QString &languageCode);
    const QString &language() const { return m_language; }

    // The languages whose translation is built in, as translator codes, in code order.
    static QStringList shippedLanguages();
    // A language's name in its own language, as a list of languages shows it:
    // "Deutsch", "Português (Brasil)", "English".
    static QString nativeName(const QString &languageCode);
    // The locale a translator code names: "pt-br" is Portuguese (Brazil). C for a code
    // that names no language, such as "default".
    static QLocale localeOf(const QString &languageCode);

private:
    void removeAll();

    QString m_language;
    std::unique_ptr<QTranslator> m_own;
    std::unique_ptr<QTranslator> m_qt;
};
