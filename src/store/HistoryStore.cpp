#include "store/HistoryStore.h"

#include "model/BillTables.h"
#include "model/RecordTable.h"
#include "model/TableGuards.h"
#include "store/BillFileReader.h"
#include "store/RecordFile.h"
#include "text/FieldText.h"
#include "text/TDateHelper.h"
#include "util/AppError.h"
#include "util/NativeFileName.h"

#include <QHash>

#include <cmath>
#include <memory>
#include <optional>

#include <sys/stat.h>

HistoryStore::HistoryStore(RecordTable &history, const QString &historyFolder,
                           AtomicFileBatch &writes)
    : m_history(history)
    , m_historyFolder(historyFolder)
    , m_writes(writes)
{
}

HistoryStore::~HistoryStore() = default;

BillFileReader::RecordLoader HistoryStore::loader()
{
    BillFileReader::RecordLoader loader;
    // What the tolerant reader made of each date text, for this loader's files:
    // thousands of history files share a few hundred days, and the tolerant
    // reader's guesses depend only on the text, the regional settings and the year.
    auto tolerantDates = std::make_shared<QHash<QString, std::optional<double>>>();
    loader.assign = [tolerantDates](Field &field, const QString &text,
                                    const BillFileReader::Result &read, const QString &) {
        const FieldKind kind = field.DataType();
        if (kind == FieldKind::Date || kind == FieldKind::DateTime) {
            // The formats the file records read it exactly; without them, or
            // where they fail, the tolerant reader has its go. A date that
            // cannot be read leaves the field empty.
            double date = 0;
            if (read.formats && FieldText::tryTextToDateTime(text, date, *read.formats)) {
                field.SetAsDateTime(std::floor(date));
                return;
            }
            auto known = tolerantDates->constFind(text);
            if (known == tolerantDates->cend()) {
                std::optional<double> converted;
                if (TDateHelper::ConvertDate(text, date))
                    converted = date;
                known = tolerantDates->insert(text, converted);
            }
            if (*known)
                field.SetAsDateTime(std::floor(**known));
        } else {
            BillFileReader::AssignField(field, text, read.settings());
        }
    };
    return loader;
}

BillFileReader::Reloaded HistoryStore::ReloadFile(const QString &name, QStringList &problems)
{
    if (!m_scratch) {
        m_scratch = BillTables::createHistory();
        m_scratch->Open();
    }
    return BillFileReader::ReloadRecord(m_history, *m_scratch, m_historyFolder, name,
                                        BillTables::HFilename, loader(), problems);
}

QStringList HistoryStore::ReadHistory()
{
    FrozenControls frozen(m_history);
    struct LoadingFlag {
        bool &flag;
        explicit LoadingFlag(bool &f)
            : flag(f)
        {
            flag = true;
        }
        ~LoadingFlag() { flag = false; }
    } loading(m_loading);
    const QStringList problems =
        BillFileReader::ReadFolder(m_history, m_historyFolder, BillTables::HFilename, loader());
    m_history.SortOnFields(QStringLiteral("PaidOn"));
    return problems;
}

void HistoryStore::WriteRecord()
{
    if (m_loading)
        return;
    // A history file is only ever added: the name was chosen free of any file there.
    const QString name = m_history.Fields()[BillTables::HFilename]->AsString();
    RecordFile::write(m_history, m_historyFolder, name, m_writes, nullptr, nullptr,
                      AtomicFileBatch::Placing::OnlyNew);
}

QString HistoryStore::FreeName(const QString &folder, const QString &name, QString (*newName)())
{
    QString free = name;
    struct stat info {};
    while (::lstat(NativeFileName(folder + free).constData(), &info) == 0)
        free = newName();
    return free;
}
