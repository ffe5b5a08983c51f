// Fuzz target for the language file reader and the translator's section look-up.
//
// Input: the bytes of a language file. It is split into lines, each line is read as a
// header or an entry, and the file is written to a temporary folder and looked up by
// the translator for a window named after the first section of the file, for the
// default section and for a window the file does not name.
//
// Checked: no line holds a line break; every number read writes back to the same
// number; an entry's key is the low 16 bits of its number; the translator hands a
// window only entry lines, each once, and finishes every pass with PostTranslate.
#include "FuzzSupport.h"

#include "i18n/ITranslatable.h"
#include "i18n/LanguageFile.h"
#include "i18n/TVormelTranslator.h"

#include <QFile>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;

namespace {

class Window : public ITranslatable {
public:
    explicit Window(QString section)
        : m_section(std::move(section))
    {
    }
    void Translate(quint16 iKey, const QString &value) override
    {
        (void)iKey;
        FUZZ_REQUIRE(!m_finished);
        texts << value;
    }
    QString GetTranslateSectionName() const override { return m_section; }
    void PostTranslate() override
    {
        FUZZ_REQUIRE(!m_finished);
        m_finished = true;
    }

    QStringList texts;
    bool finished() const { return m_finished; }

private:
    QString m_section;
    bool m_finished = false;
};

void checkLine(const QString &line)
{
    FUZZ_REQUIRE(!line.contains(u'\r') && !line.contains(u'\n'));
    if (LanguageFile::isSectionHeader(line)) {
        const QString name = LanguageFile::sectionName(line);
        FUZZ_REQUIRE(name.size() < line.size());
        return;
    }
    const LanguageFile::Entry entry = LanguageFile::parseEntry(line);
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0) {
        FUZZ_REQUIRE(entry.key == 0 && entry.value.isEmpty());
        return;
    }
    bool ok = false;
    const qint32 number =
        LanguageFile::parseNumber(LanguageFile::trimmed(QStringView(line).first(equals)), &ok);
    FUZZ_REQUIRE(ok || number == 0);
    FUZZ_REQUIRE(entry.key == (quint32(number) & 0xFFFFu));
    if (ok) {
        bool again = false;
        FUZZ_REQUIRE(LanguageFile::parseNumber(QString::number(number), &again) == number && again);
    }
    const QStringView trimmedValue = LanguageFile::trimmed(entry.value);
    FUZZ_REQUIRE(trimmedValue.size() == entry.value.size());
}

const QTemporaryDir &folder()
{
    static const QTemporaryDir dir;
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = FuzzSupport::bytes(data, size);
    const QStringList lines = LanguageFile::splitLines(bytes);
    QString firstSection;
    for (const QString &line : lines) {
        checkLine(line);
        if (firstSection.isNull() && LanguageFile::isSectionHeader(line))
            firstSection = LanguageFile::sectionName(line);
    }
    (void)LanguageFile::decodeLine(bytes);

    FUZZ_REQUIRE(folder().isValid());
    const QString path = folder().filePath(u"fz.lng"_s);
    {
        QFile file(path);
        FUZZ_REQUIRE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_REQUIRE(file.write(bytes) == bytes.size());
    }

    TVormelTranslator translator(u"Duelark"_s);
    translator.PathList() << folder().path() + u'/';
    translator.SetLanguage(u"fz"_s);
    FUZZ_REQUIRE(translator.GetTranslationType() == tlftFile);
    QStringList raw;
    translator.GetLanguageFile(u"fz"_s, raw);
    FUZZ_REQUIRE(raw == lines);

    const QString names[] = {firstSection.isNull() ? u"TfmAbout"_s : firstSection,
                             QString::fromUtf16(LanguageFile::kDefaultSection), u"TfmNobody"_s};
    for (const QString &name : names) {
        const QStringList *section = translator.GetTranslateStrings(name);
        const QStringList entries = section ? *section : QStringList();
        for (const QString &line : entries) {
            FUZZ_REQUIRE(!line.isEmpty() && !LanguageFile::isSectionHeader(line));
            FUZZ_REQUIRE(lines.contains(line));
        }
        Window window(name);
        translator.Translate(&window);
        FUZZ_REQUIRE(window.finished());
        FUZZ_REQUIRE(window.texts.size() == entries.size());
        translator.RemoveForm(&window);
    }
    return 0;
}
