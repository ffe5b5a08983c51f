#pragma once

#include "store/IniKeyPatch.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <utility>

class RecordTable;
class RegionalSettings;

// The program's own notes on bills (when each was announced, until when it is
// snoozed), written as single keys of a bill's file. While keys are set, a post
// changes only those keys of the file, and every other line stays byte for byte as a
// person or another program wrote it. A note that cannot be written is not thrown: it
// is remembered, and undoUnwritten gives the bill back the values its file still has.
class OwnNotes {
public:
    // By bill, the texts its own keys had: field index and text.
    using KeyTexts = QList<QPair<int, QString>>;

    // While one lives, a post of a bill writes only these keys of its file.
    class KeysOnly {
    public:
        KeysOnly(OwnNotes &notes, QStringList keys)
            : m_notes(notes)
            , m_saved(std::exchange(notes.m_keys, std::move(keys)))
        {
        }
        ~KeysOnly() { m_notes.m_keys = std::move(m_saved); }
        KeysOnly(const KeysOnly &) = delete;
        KeysOnly &operator=(const KeysOnly &) = delete;

    private:
        OwnNotes &m_notes;
        QStringList m_saved;
    };
    bool active() const { return !m_keys.isEmpty(); }

    // Before the post of a note: what the keys of the bill being edited held before.
    void rememberBefore(RecordTable &bills);
    const KeyTexts &before() const { return m_before; }
    // The key changes that write the current bill's notes into a file with settings.
    QList<IniKeyChange> changes(const RecordTable &bills, const RegionalSettings &settings) const;

    // The note of a bill could not be written into path; before is what its keys held.
    void unwritten(const QString &name, const QString &path, const KeyTexts &before);
    // A note's bill could not be written at all; the first error of a pass is told.
    void failed(const QString &message);
    // Gives each bill whose note could not be written since the last call the values of
    // those keys it had before, so that the window shows what the files hold. Returns
    // the first error, or an empty text.
    QString undoUnwritten(RecordTable &bills);

    // A note was written into a file that held changes from elsewhere not yet read.
    void changedFile(const QString &name) { m_changedFiles << name; }
    QStringList takeChangedFiles() { return std::exchange(m_changedFiles, {}); }

private:
    QStringList m_keys;
    KeyTexts m_before;
    QHash<QString, KeyTexts> m_unwritten;
    QStringList m_changedFiles;
    QString m_error;
};
