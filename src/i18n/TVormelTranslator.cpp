/*
 * Finds the text file of a language on disk or among the built-in resources, sorts its lines into
 * sections and hands the entries of one section to a window. Translate drives this:
 * GetTranslateStrings reloads the file and picks the section, and the window is then remembered so
 * that SetLanguage can serve it again. Disk files take precedence over built-in ones, both for
 * reading and for testing availability. Translator() creates the shared instance and must fill the
 * search folders before choosing a language, as that choice depends on which files exist.
 */
#include "i18n/TVormelTranslator.h"

#include "i18n/LanguageFile.h"
#include "i18n/LocaleData.h"
#include "text/AsciiText.h"
#include "util/AppError.h"
#include "util/AppInfo.h"
#include "util/WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

AppError cannotOpen(const QString &path, const QString &reason)
{
    // Both values go into one arg call, which fills the markers in a single pass; a path that
    // itself contains "%2" is left intact.
    return AppError(QCoreApplication::translate("TVormelTranslator", "Cannot open file \"%1\". %2")
                        .arg(QDir::toNativeSeparators(path), reason));
}

// The lines of a language file on disk; false when there is no such file. A named pipe
// or a device in its place counts as none and is never waited on.
bool readFileLines(const QString &path, QStringList &lines)
{
    const WholeFile file = WholeFile::read(path, LanguageFile::kMaxFileSize);
    switch (file.status) {
    case WholeFile::Ok:
        lines = LanguageFile::splitLines(file.bytes);
        return true;
    case WholeFile::TooLarge: // gives no texts, as a missing file does
        lines.clear();
        return true;
    // False lets readLanguageLines go on to the built-in file. A file that is too large returned
    // true above, so it hides the built-in one instead.
    case WholeFile::Missing:
    case WholeFile::NotRegular:
        return false;
    case WholeFile::Failed:
        break;
    }
    // Reached only when reading failed; the other outcomes have returned by now.
    throw cannotOpen(path, file.error);
}

// The lines of a language file built into the program.
QStringList readResourceLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw cannotOpen(path, file.errorString());
    // A file too large to be a language file gives no texts, as a missing one does.
    const QByteArray bytes = file.read(LanguageFile::kMaxFileSize + 1);
    // The read asks for one byte more than the limit, which is enough to tell a larger file
    // without loading all of it.
    if (bytes.size() > LanguageFile::kMaxFileSize)
        return {};
    return LanguageFile::splitLines(bytes);
}

// An empty path is what a refused language code yields, so such a code counts as having no file.
// Resource paths starting with ":/" can be tested here too.
bool isFile(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

QString withSeparator(const QString &folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

} // namespace

// The search list starts empty, so until folders are added to PathList only built-in files can be
// found.
TVormelTranslator::TVormelTranslator(const QString &AppName)
    : FLanguage(u"default"_s)
    , FCurrentLocale(LOCALE_USER_DEFAULT)
    , FAppName(AppName)
{
}

// The listed windows are not owned here and are left as they are.
TVormelTranslator::~TVormelTranslator() = default;

bool TVormelTranslator::Translate(ITranslatable *O)
{
    if (!O)
        return true;
    // A copy: a window may call back into the translator, which reloads the table.
    const QStringList *found = GetTranslateStrings(O->GetTranslateSectionName());
    const QStringList lines = found ? *found : QStringList();
    // A line without "=" still reaches the window, as key 0 with an empty value.
    for (const QString &line : lines) {
        const LanguageFile::Entry entry = LanguageFile::parseEntry(line);
        O->Translate(entry.key, entry.value);
    }
    // Runs even when no section was found, so the window can finish its work without any new
    // texts.
    O->PostTranslate();
    if (!FTranslatedForms.contains(O))
        FTranslatedForms.append(O);
    return true;
}

void TVormelTranslator::RemoveForm(ITranslatable *O)
{
    FTranslatedForms.removeOne(O);
}

// There is no shortcut for an unchanged language: setting the same code again rereads the file for
// each listed window.
void TVormelTranslator::SetLanguage(const QString &Value)
{
    FLanguage = Value;
    // A window may remove itself or another one while it is translated: walk a copy
    // and pass over every window that has left the list meanwhile.
    const QList<ITranslatable *> forms = FTranslatedForms;
    for (ITranslatable *form : forms) {
        // Only the pointer is compared, so a window destroyed during this loop is not touched,
        // provided it called RemoveForm first.
        if (FTranslatedForms.contains(form))
            Translate(form);
    }
}

void TVormelTranslator::LoadLanguageFile()
{
    // Clearing first means that a language without a file leaves an empty table, not the texts of
    // the language before it.
    FLanguageFileContent.clear();
    QStringList lines;
    readLanguageLines(QString(), lines);

    QString sectionName = QString::fromUtf16(LanguageFile::kDefaultSection);
    QStringList *current = nullptr;
    for (const QString &line : std::as_const(lines)) {
        if (line.isEmpty())
            continue;
        if (LanguageFile::isSectionHeader(line)) {
            sectionName = LanguageFile::sectionName(line);
            // The section is created only when its first entry line arrives. A header with nothing
            // below it therefore leaves no section, and a look-up of its name ends at the default
            // section.
            current = nullptr;
            continue;
        }
        // The pointer into the list stays valid because the list grows only here, and the pointer
        // is taken again right after.
        if (!current) {
            FLanguageFileContent.append(Section{sectionName, QStringList()});
            current = &FLanguageFileContent.last().lines;
        }
        current->append(line);
    }
}

const QStringList *TVormelTranslator::GetTranslateStrings(const QString &Name)
{
    LoadLanguageFile();
    // Reading through as_const keeps the list from detaching, so the returned address belongs to
    // the member's own data. When a file repeats a header, the first section of that name is the
    // one found.
    for (const Section &section : std::as_const(FLanguageFileContent)) {
        if (section.name.compare(Name, Qt::CaseInsensitive) == 0)
            return &section.lines;
    }
    const QString defaultSection = QString::fromUtf16(LanguageFile::kDefaultSection);
    for (const Section &section : std::as_const(FLanguageFileContent)) {
        if (section.name.compare(defaultSection, Qt::CaseInsensitive) == 0)
            return &section.lines;
    }
    return nullptr;
}

void TVormelTranslator::GetLanguageFile(const QString &aLanguage, QStringList &list)
{
    // Reading into a local list is what leaves the caller's list alone when the language has no
    // file.
    QStringList lines;
    if (readLanguageLines(aLanguage, lines))
        list = lines;
}

bool TVormelTranslator::IsTranslationAvailable(const QString &aLanguage)
{
    return GetTranslationType(aLanguage) != tlftNotAvailable;
}

TTranlationLanguageFileType TVormelTranslator::GetTranslationType(const QString &aLanguage)
{
    // Disk before resource, the same order as in readLanguageLines; the two must agree, or the
    // reported type would not match the texts that are read.
    if (isFile(GetFileName(aLanguage)))
        return tlftFile;
    if (IsResourceLanguageFileAvailable(aLanguage))
        return tlftResource;
    return tlftNotAvailable;
}

QString TVormelTranslator::GetFileName(const QString &aLang, const QString &aPath) const
{
    const QString lang = languageOrCurrent(aLang);
    if (!isSafeLanguageCode(lang))
        return QString();
    const QString fileName = lang + u".lng"_s;
    // The folder is joined as given, so it must already end with a separator, and the file is not
    // checked for existence.
    if (!aPath.isEmpty())
        return aPath + fileName;
    QString candidate;
    for (const QString &folder : FPathList) {
        candidate = folder + fileName;
        if (isFile(candidate))
            return candidate;
    }
    // A name returned here does not mean that the file exists. With folders "a/" and "b/" and no
    // match, "de" gives "b/de.lng", so callers test it with isFile.
    return candidate;
}

QString TVormelTranslator::GetResourceLanguageFileName(const QString &aLang) const
{
    return u"LNG_"_s + GetResourceLanguageName(languageOrCurrent(aLang));
}

bool TVormelTranslator::IsResourceLanguageFileAvailable(const QString &aLang) const
{
    return isFile(resourcePath(aLang));
}

QString TVormelTranslator::GetResourceLanguageName(const QString &aLang)
{
    QString name = AsciiText::toUpper(aLang);
    const qsizetype dash = name.indexOf(u'-');
    if (dash >= 0)
        name[dash] = u'_';
    return name;
}

qint32 TVormelTranslator::GetInstallerLocale() const
{
    const QString path = installerChoiceFile(FAppName);
    // Without a usable application name there is no choice file to look for, and the user's own
    // locale decides.
    if (path.isEmpty())
        return FCurrentLocale;
    // A locale number is a few characters; anything longer is no choice, and so is
    // anything but a plain file: a named pipe in its place is not waited on.
    const WholeFile file = WholeFile::read(path, 256);
    // Any failure counts as no choice, including one that would raise an error for a language
    // file.
    if (file.status != WholeFile::Ok)
        return FCurrentLocale;
    QByteArrayView view(file.bytes);
    const QString text = LanguageFile::decodeLine(AsciiText::withoutByteOrderMark(view));
    bool ok = false;
    // The text is trimmed first, so a line end after the number does no harm. Both "1031" and
    // "$407" give 1031.
    const qint32 locale = LanguageFile::parseNumber(LanguageFile::trimmed(text), &ok);
    return ok ? locale : FCurrentLocale;
}

QString TVormelTranslator::GetLanguageForLocale(qint32 Locale, bool AddCountry) const
{
    QString code = AsciiText::toLower(MyGetLocaleStr(Locale, LOCALE_SISO639LANGNAME, QString()));
    if (AddCountry)
        code +=
            u'-' + AsciiText::toLower(MyGetLocaleStr(Locale, LOCALE_SISO3166CTRYNAME, QString()));
    return code;
}

// With 1031 as the installer's choice and only "de.lng" present, "de-de" finds nothing and "de" is
// returned. Without a choice, GetInstallerLocale gives FCurrentLocale and the last two candidates
// repeat the first two.
QString TVormelTranslator::GetDefaultAvailableLanguage()
{
    const qint32 installerLocale = GetInstallerLocale();
    const QString candidates[] = {
        GetLanguageForLocale(installerLocale, true),
        GetLanguageForLocale(installerLocale, false),
        GetLanguageForLocale(FCurrentLocale, true),
        GetLanguageForLocale(FCurrentLocale, false),
    };
    for (const QString &candidate : candidates) {
        // An empty code would stand for the current language, which is not a choice.
        if (!candidate.isEmpty() && IsTranslationAvailable(candidate))
            return candidate;
    }
    // Returned without looking for a file, so the language may have no texts at all.
    return u"default"_s;
}

QString TVormelTranslator::GetDefaultLanguage() const
{
    return GetLanguageForLocale(FCurrentLocale, true);
}

QString TVormelTranslator::GetDefaultCountry() const
{
    return AsciiText::toLower(MyGetLocaleStr(FCurrentLocale, LOCALE_SISO3166CTRYNAME, QString()));
}

TMyLocaleInfo TVormelTranslator::GetMyLocaleInfo(quint32 LocaleID, bool CaptionCountry) const
{
    const auto locale = static_cast<qint32>(LocaleID);
    TMyLocaleInfo info;
    info.LocaleID = LocaleID;
    info.Language = AsciiText::toLower(MyGetLocaleStr(locale, LOCALE_SISO639LANGNAME, QString()));
    info.Country = AsciiText::toLower(MyGetLocaleStr(locale, LOCALE_SISO3166CTRYNAME, QString()));
    // When ICU has no native name the code stands in for it, so the caption repeats the code on
    // both sides of the dash.
    const QString nativeLanguage = MyGetLocaleStr(locale, LOCALE_SNATIVELANGNAME, info.Language);
    if (CaptionCountry) {
        info.CountryLanguage = info.Language + u'-' + info.Country;
        info.Caption =
            u"%1 - %2 ( %3 )"_s.arg(info.Language, nativeLanguage,
                                    MyGetLocaleStr(locale, LOCALE_SNATIVECTRYNAME, info.Country));
    } else {
        info.CountryLanguage = info.Language;
        info.Caption = u"%1 - %2"_s.arg(info.Language, nativeLanguage);
    }
    return info;
}

QString TVormelTranslator::GetPathToWrite() const
{
    return FPathList.isEmpty() ? QString() : FPathList.first();
}

QString TVormelTranslator::MyGetLocaleStr(qint32 Locale, qint32 LocaleType,
                                          const QString &Default) const
{
    QString text;
    // The look-up result is used only on success, so a failed one cannot replace Default.
    return LocaleData::localeItem(Locale, LocaleType, text) ? text : Default;
}

QString TVormelTranslator::installerChoiceFile(const QString &appName)
{
    // The application name must pass the same test as a language code because it too becomes part
    // of a path; a name with a blank or a dot gives no file.
    if (!isSafeLanguageCode(appName))
        return QString();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty())
        return QString();
    return withSeparator(folder) + AsciiText::toLower(appName) + u"-installer-language"_s;
}

bool TVormelTranslator::isSafeLanguageCode(const QString &code)
{
    if (code.isEmpty())
        return false;
    // Dots and slashes are refused, so a code like "../de" cannot leave the folder it is joined
    // to. Letters outside ASCII are refused as well.
    for (QChar c : code) {
        const char16_t u = c.unicode();
        const bool allowed = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') ||
                             (u >= u'0' && u <= u'9') || u == u'-' || u == u'_';
        if (!allowed)
            return false;
    }
    return true;
}

QString TVormelTranslator::languageOrCurrent(const QString &aLanguage) const
{
    return aLanguage.isEmpty() ? FLanguage : aLanguage;
}

QString TVormelTranslator::resourcePath(const QString &aLang) const
{
    const QString lang = languageOrCurrent(aLang);
    if (!isSafeLanguageCode(lang))
        return QString();
    // "pt-br" becomes ":/lng/LNG_PT_BR". The code is tested before it is joined, since
    // GetResourceLanguageFileName makes no such test.
    return u":/lng/"_s + GetResourceLanguageFileName(lang);
}

bool TVormelTranslator::readLanguageLines(const QString &aLanguage, QStringList &lines) const
{
    const QString fileName = GetFileName(aLanguage);
    // The file may vanish between the test and the read; readFileLines then returns false and the
    // built-in file is used. One that exists but cannot be read raises an AppError.
    if (isFile(fileName) && readFileLines(fileName, lines))
        return true;
    const QString resource = resourcePath(aLanguage);
    if (isFile(resource)) {
        lines = readResourceLines(resource);
        return true;
    }
    return false;
}

// The single translator --------------------------------------------------------------

QString TranslatorAppName;

namespace {

std::unique_ptr<TVormelTranslator> &translatorInstance()
{
    static std::unique_ptr<TVormelTranslator> instance;
    return instance;
}

// The installed data folder: <prefix>/share/duelark/, the prefix being the folder
// above the program's bin folder.
QString installedDataFolder(const QString &programDir)
{
    const QString dataDir = QStringLiteral(DUELARK_INSTALL_DATADIR);
    // A relative setting is resolved from the folder above the program: "share/duelark" with
    // "/opt/app/bin" gives "/opt/app/share/duelark/".
    const QString path =
        QDir::isAbsolutePath(dataDir) ? dataDir : QDir::cleanPath(programDir + u"/../"_s + dataDir);
    return withSeparator(path);
}

} // namespace

void SetTranslatorAppName(const QString &Name)
{
    TranslatorAppName = Name;
}

TVormelTranslator *Translator()
{
    std::unique_ptr<TVormelTranslator> &instance = translatorInstance();
    if (instance)
        return instance.get();
    // The name is copied into the instance, so changing TranslatorAppName later has no effect on
    // it. The name decides which installer choice file is read.
    instance = std::make_unique<TVormelTranslator>(TranslatorAppName);
    const QString programDir = ProgramFolder();
    instance->PathList().append(withSeparator(programDir));
    const QString dataFolder = installedDataFolder(programDir);
    // Avoids searching the same folder twice when the program folder and the data folder coincide.
    if (!instance->PathList().contains(dataFolder))
        instance->PathList().append(dataFolder);
    // No window is registered yet, so this only stores the language; the file is read at the first
    // Translate.
    instance->SetLanguage(instance->GetDefaultAvailableLanguage());
    return instance.get();
}

void resetTranslator()
{
    // Pointers obtained from Translator() earlier are invalid after this, since the instance is
    // owned here alone.
    translatorInstance().reset();
    TranslatorAppName.clear();
}
