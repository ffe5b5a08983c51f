#include "store/HistoryStore.h"

#include "model/BillTables.h"
#include "model/RecordTable.h"
#include "model/TableGuards.h"
#include "store/BillFileReader.h"
#include "store/BillStore.h"
#include "text/FieldText.h"
#include "text/TDateHelper.h"
#include "util/AppError.h"

#include <cmath>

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
    loader.assign = [](Field &field, const QString &text, const BillFileReader::Result &read,
                       const QString &) {
        const FieldKind kind = field.DataType();
        if (kind == FieldKind::Date || kind == FieldKind::DateTime) {
            // The formats the file records read it exactly; without them, or
            // where they fail, the tolerant reader has its go. A date that
            // cannot be read leaves the field empty.
            double date = 0;
            if ((read.formats && FieldText::tryTextToDateTime(text, date, *read.formats)) ||
                TDateHelper::ConvertDate(text, date))
                field.SetAsDateTime(std::floor(date));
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
    const QString name = m_history.Fields()[BillTables::HFilename]->AsString();
    BillStore::WriteRecord(m_history, m_historyFolder + name, m_writes);
}
