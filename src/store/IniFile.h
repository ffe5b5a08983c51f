#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class AtomicFileBatch;

// The one section of the program's own files: bill, history and settings files.
inline const QString kMainSection = QStringLiteral("main");

// An INI text with the rules of the classic profile functions: sections and keys
// found without regard to case, blanks and one pair of quotes dropped around a
// value, and on write every other line kept where it was.
//
// Values with line breaks, which a line-based file cannot hold, are written as
// "{lines}" followed by the value with "\\", "\n" and "\r" escapes (a trailing
// blank or tab as "\s" or "\t"); a value that itself starts with "{lines}" is escaped the same
// way so that it reads back unchanged. Every other value is written as it is.
class IniFile {
    Q_DECLARE_TR_FUNCTIONS(IniFile)

public:
    IniFile() = default;

    // Decodes UTF-8, or Windows-1252 when the bytes are not valid UTF-8.
    static IniFile fromBytes(const QByteArray &bytes);
    // Reads a file. A missing file gives an empty document and true; a file
    // that exists but cannot be read gives false and leaves the document empty.
    bool load(const QString &path, QString *error = nullptr);

    // No line at all: a new document, or a missing or empty file.
    bool isEmpty() const { return m_lines.empty(); }

    QString readString(const QString &section, const QString &key,
                       const QString &defaultValue) const;
    bool hasKey(const QString &section, const QString &key) const;
    // The value when the key exists; false and value untouched otherwise.
    bool tryReadString(const QString &section, const QString &key, QString &value) const;
    // Keys to look up in many files, prepared once: thousands of files are read with
    // the same keys.
    class Keys {
    public:
        explicit Keys(QStringList names);
        qsizetype size() const { return m_names.size(); }

    private:
        friend class IniFile;
        static constexpr qsizetype kBuckets = 64;
        // Where a plain ASCII name is chained: by its length and its first and last
        // letters, whatever their case.
        static qsizetype bucketOf(QByteArrayView ascii);
        QStringList m_names;
        // Each name's bytes when it is plain ASCII, empty otherwise.
        std::vector<QByteArray> m_ascii;
        // The plain ASCII names chained by bucket, so that a line's name is compared
        // with hardly more than the one name it may be; each chain ends in -1.
        qsizetype m_first[kBuckets];
        std::vector<qsizetype> m_next;
        // The names beyond ASCII, which any line's name may match.
        std::vector<qsizetype> m_others;
    };
    // For each of keys, what tryReadString gives for it: the value, or nothing when the
    // section lacks the key. The section is gone through once for all of them.
    std::vector<std::optional<QString>> readValues(const QString &section, const Keys &keys) const;
    std::vector<std::optional<QString>> readValues(const QString &section,
                                                   const QStringList &keys) const
    {
        return readValues(section, Keys(keys));
    }
    void writeString(const QString &section, const QString &key, const QString &value);
    // Removes the key's line, if there is one.
    void deleteKey(const QString &section, const QString &key);
    // The keys of a section in file order, as they are written; a key given twice once.
    QStringList keys(const QString &section) const;

    // The whole text, lines ending in CR LF, UTF-8.
    QByteArray toBytes() const;
    // Replaces the whole file (a temporary file renamed over it), so a crash never
    // leaves half a file; while the batch given is open the rename waits for its
    // commit. Throws AppError "Unable to write to <path>" on failure.
    void save(const QString &path, AtomicFileBatch *batch = nullptr) const;
    // As save, but reports failure by its result.
    bool trySave(const QString &path, QString *error = nullptr,
                 AtomicFileBatch *batch = nullptr) const;

    static QString encodeValue(const QString &value);
    static QString decodeValue(const QString &raw);

private:
    // A line read from a file is a stretch of the file's UTF-8 text, so that loading
    // thousands of bill files neither converts whole files nor copies every line and
    // every name; only the values asked for become texts. A line written since holds
    // bytes of its own.
    struct Line {
        QByteArray own;
        bool owned = false;
        qsizetype start = 0; // in m_text, when not owned
        qsizetype length = 0;
        enum Kind { Other, Section, Key } kind = Other;
        qsizetype nameStart = 0; // section name or key, trimmed, within the line
        qsizetype nameLength = 0;
        bool asciiName = true; // lets a name be compared byte by byte
    };
    // Takes the line that starts at start in chars, n long in all, into line: its
    // length, kind and name. Gives where the next line starts.
    static qsizetype scanLine(const char *chars, qsizetype start, qsizetype n, Line &line);
    static Line ownLine(QByteArray text, Line::Kind kind, qsizetype nameStart,
                        qsizetype nameLength);
    // Inline: every key of every file read passes through these.
    QByteArrayView textOf(const Line &line) const
    {
        return line.owned ? QByteArrayView(line.own)
                          : QByteArrayView(m_text).sliced(line.start, line.length);
    }
    QByteArrayView nameOf(const Line &line) const
    {
        return textOf(line).sliced(line.nameStart, line.nameLength);
    }
    // Whether the line's name is name, without regard to case.
    bool isNamed(const Line &line, QStringView name) const;
    // Index of the section header, -1 when absent.
    int findSection(const QString &section) const;
    int findKey(int sectionLine, const QString &key) const;
    QString valueOf(const Line &line) const;

    QByteArray m_text; // what the lines were read from, as UTF-8
    std::vector<Line> m_lines;
};
