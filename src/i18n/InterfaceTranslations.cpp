/*
 * Installs the translators for one language at a time and tells which languages there are and how
 * to name them. A language code passes through localeOf, which yields the C locale for one it
 * cannot match; use and nativeName both test for that. The translators are owned here and stay
 * installed until the next use or the destructor.
 */
#include "i18n/InterfaceTranslations.h"

#include "i18n/LocaleData.h"
#include "text/AsciiText.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace {

const QString kOwnFolder = u":/i18n"_s;
const QString kOwnPrefix = u"duelark_"_s;

// Qt's translations: where the Qt in use keeps them, or beside the program where Qt is
// shipped with it.
QStringList qtTranslationFolders()
{
    return {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
            QCoreApplication::applicationDirPath() + u"/translations"_s};
}

// Some languages write their own name in lower case: "français" becomes "Français".
QString firstUpper(const QString &text, const QLocale &locale)
{
    return text.isEmpty() ? text : locale.toUpper(text.left(1)) + text.mid(1);
}

} // namespace

InterfaceTranslations::InterfaceTranslations() = default;

InterfaceTranslations::~InterfaceTranslations()
{
    removeAll();
}

// Brings the code into the form QLocale expects: "pt-BR" becomes "pt_br", then "pt_BR". For a code
// without a separator, left(-1) below gives the whole name to compare.
QLocale InterfaceTranslations::localeOf(const QString &languageCode)
{
    QString name = AsciiText::toLower(languageCode);
    name.replace(u'-', u'_');
    const qsizetype separator = name.indexOf(u'_');
    if (separator > 0)
        name = name.left(separator + 1) + AsciiText::toUpper(name.mid(separator + 1));
    const QLocale locale(name);
    // QLocale falls back to C for a name it does not know, and to a language's main
    // country for a country it does not know: only a match of the language counts.
    if (locale.language() == QLocale::C ||
        QLocale::languageToCode(locale.language()) != name.left(separator > 0 ? separator : -1))
        return QLocale::c();
    return locale;
}

// Returns true only when the program's own translation is installed. The earlier one is removed
// first, so on false, as for English, the texts in the source show. The code is remembered in
// either case.
bool InterfaceTranslations::use(const QString &languageCode)
{
    removeAll();
    m_language = languageCode;
    const QLocale locale = localeOf(languageCode);
    if (locale.language() == QLocale::C || locale.language() == QLocale::English)
        return false;
    auto own = std::make_unique<QTranslator>();
    if (!own->load(locale, u"duelark"_s, u"_"_s, kOwnFolder))
        return false;
    auto qt = std::make_unique<QTranslator>();
    // Tried only once the program's own file has loaded, so Qt's texts are not translated alone.
    // The first folder that has the file wins, and finding none is no failure.
    for (const QString &folder : qtTranslationFolders()) {
        if (qt->load(locale, u"qtbase"_s, u"_"_s, folder)) {
            m_qt = std::move(qt);
            QCoreApplication::installTranslator(m_qt.get());
            break;
        }
    }
    m_own = std::move(own);
    // Qt asks the translator installed last first, so the program's own texts go before Qt's.
    QCoreApplication::installTranslator(m_own.get());
    return true;
}

void InterfaceTranslations::removeAll()
{
    // Each translator is taken out of the application before it is deleted. The pointers end up
    // null, so a repeated call does nothing.
    for (std::unique_ptr<QTranslator> *translation : {&m_own, &m_qt}) {
        if (*translation) {
            QCoreApplication::removeTranslator(translation->get());
            translation->reset();
        }
    }
}

QStringList InterfaceTranslations::shippedLanguages()
{
    QStringList codes;
    const QStringList files =
        QDir(kOwnFolder).entryList({kOwnPrefix + u"*.qm"_s}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        QString code = file.mid(kOwnPrefix.size());
        // Takes off ".qm": "duelark_pt_BR.qm" gives "pt_BR" and then the code "pt-br".
        code.chop(3);
        codes.append(AsciiText::toLower(code.replace(u'_', u'-')));
    }
    return codes;
}

// Falls back step by step: the code itself when the language is unknown or has no native name, the
// language alone when no country name is found. With "português" and "Brasil" the result is
// "Português (Brasil)". English is named without a country, whatever country the code has.
QString InterfaceTranslations::nativeName(const QString &languageCode)
{
    const QLocale locale = localeOf(languageCode);
    if (locale.language() == QLocale::C)
        return languageCode;
    if (locale.language() == QLocale::English)
        return u"English"_s;
    // The code's own country, even one the locale data has no locale for.
    QString id = AsciiText::toLower(languageCode);
    id.replace(u'-', u'_');
    QString language;
    QString country;
    if (!LocaleData::localeItem(id, LOCALE_SNATIVELANGNAME, language))
        return languageCode;
    language = firstUpper(language, locale);
    if (!LocaleData::localeItem(id, LOCALE_SNATIVECTRYNAME, country))
        return language;
    return u"%1 (%2)"_s.arg(language, country);
}
