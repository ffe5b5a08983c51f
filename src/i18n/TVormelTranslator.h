#pragma once

#include "i18n/ITranslatable.h"
#include "i18n/TMyLocaleInfo.h"

#include <QList>
#include <QString>
#include <QStringList>

// Where the file of a language is found.
enum TTranlationLanguageFileType {
    tlftFile,        // a language file in one of the search folders
    tlftResource,    // a language file built into the program (Qt resource under ":/lng/")
    tlftNotAvailable // neither
};

// Gives translatable windows their texts from the language file of the current
// language, and translates every window it has served again when the language
// changes. Language files are "<folder><code>.lng" in the search folders, or the
// built-in resource ":/lng/LNG_<resource name>".
//
// In every operation taking a language, an empty language means the current one.
// A language code holding anything but ASCII letters, digits, "-" and "_" has no
// file and no built-in file: the code becomes part of a path, and no value may
// lead outside the search folders.
class TVormelTranslator {
public:
    explicit TVormelTranslator(const QString &AppName);
    ~TVormelTranslator();
    TVormelTranslator(const TVormelTranslator &) = delete;
    TVormelTranslator &operator=(const TVormelTranslator &) = delete;

    // Translates one window and registers it (once). Always true.
    bool Translate(ITranslatable *O);
    // Takes the window off the list; a window that is not on it is ignored.
    // A window must call this before it is destroyed.
    void RemoveForm(ITranslatable *O);

    // Sets the language, without any check, and translates every registered window again.
    void SetLanguage(const QString &Value);
    QString Language() const { return FLanguage; }
    QString GetLanguage() const { return FLanguage; }

    // The folders searched for language files, in order; each ends with a separator.
    QStringList &PathList() { return FPathList; }
    const QStringList &PathList() const { return FPathList; }

    // Reads and parses the file of the current language into the section table.
    void LoadLanguageFile();
    // Reads the file anew and returns the entry lines of the section (found without
    // regard to case, else the "---default---" section), or null. The list is valid
    // until the next load.
    const QStringList *GetTranslateStrings(const QString &Name);
    // Replaces list with the raw lines of the language's file, or leaves it as it is
    // when the language has none.
    void GetLanguageFile(const QString &aLanguage, QStringList &list);

    bool IsTranslationAvailable(const QString &aLanguage = QString());
    TTranlationLanguageFileType GetTranslationType(const QString &aLanguage = QString());
    // aPath + aLang + ".lng" when a folder is given; otherwise the first such file in
    // the search folders that exists, else the candidate of the last folder, else empty.
    // Empty for a language code that may not name a file.
    QString GetFileName(const QString &aLang = QString(), const QString &aPath = QString()) const;
    // "LNG_" + GetResourceLanguageName.
    QString GetResourceLanguageFileName(const QString &aLang = QString()) const;
    bool IsResourceLanguageFileAvailable(const QString &aLang = QString()) const;
    // The code with its ASCII letters in upper case and its first "-" made "_":
    // "pt-br" -> "PT_BR", "zh-hant-tw" -> "ZH_HANT-TW".
    static QString GetResourceLanguageName(const QString &aLang);

    // The locale number the installer chose, or FCurrentLocale without a choice.
    qint32 GetInstallerLocale() const;
    // "de" for German (Germany), "de-de" with the country.
    QString GetLanguageForLocale(qint32 Locale, bool AddCountry) const;
    // The starting language: the installer's choice with and without its country, then
    // the user's locale with and without its country, the first that has a file;
    // otherwise "default".
    QString GetDefaultAvailableLanguage();
    QString GetDefaultLanguage() const;
    QString GetDefaultCountry() const;
    TMyLocaleInfo GetMyLocaleInfo(quint32 LocaleID, bool CaptionCountry) const;
    // The first search folder, or empty.
    QString GetPathToWrite() const;
    // One locale item, or Default when the look-up fails.
    QString MyGetLocaleStr(qint32 Locale, qint32 LocaleType, const QString &Default) const;

    // The file that holds the installer's language choice for the application: a text
    // file "<name in lower case>-installer-language" in the user's configuration folder
    // (~/.config/duelark-installer-language), holding the locale number. Empty when the
    // name cannot be part of a file name.
    static QString installerChoiceFile(const QString &appName);
    // Whether a language code may become part of a file or resource path.
    static bool isSafeLanguageCode(const QString &code);

private:
    struct Section {
        QString name;
        QStringList lines;
    };

    QString languageOrCurrent(const QString &aLanguage) const;
    QString resourcePath(const QString &aLang) const;
    // Lines of the language's file or built-in file; false when it has neither.
    bool readLanguageLines(const QString &aLanguage, QStringList &lines) const;

    QString FLanguage;
    qint32 FCurrentLocale;
    QString FAppName;
    QList<ITranslatable *> FTranslatedForms;
    QList<Section> FLanguageFileContent;
    QStringList FPathList;
};

// The name the single translator is created with.
extern QString TranslatorAppName;

// Must run before the first use of Translator.
void SetTranslatorAppName(const QString &Name);

// The single translator, created on first use: its search folders are the program's
// folder and then the installed data folder ("<prefix>/share/duelark/"), and its
// language the default available one.
TVormelTranslator *Translator();

// Destroys the single translator, if any, and clears TranslatorAppName, so that the
// next Translator() creates a fresh one. Registered windows are not told.
void resetTranslator();
