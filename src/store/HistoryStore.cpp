#include "store/HistoryStore.h"

#include "model/BillTables.h"
#include "model/RecordTable.h"
#include "model/TableGuards.h"
#include "store/BillFileReader.h"
#include "store/BillStore.h"
#include "text/TDateHelper.h"
#include "util/AppError.h"

#include <cmath>

namespace {
const QString kSection = QStringLiteral("main");
}

HistoryStore::HistoryStore(RecordTable &history, const QString &historyFolder)
    : m_history(history)
    , m_historyFolder(historyFolder)
{
}

QStringList HistoryStore::ReadHistory()
{
    QStringList problems;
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
    QStringList leftovers;
    const QStringList names = BillFileReader::ListFolder(m_historyFolder, &leftovers);
    BillFileReader::RemoveLeftovers(m_historyFolder, leftovers);
    for (const QString &name : names) {
        BillFileReader::Result read = BillFileReader::Read(m_historyFolder + name);
        if (read.status == BillFileReader::Vanished)
            continue;
        if (read.status == BillFileReader::Unreadable) {
            problems << name + QStringLiteral(": ") + read.error;
            continue;
        }
        m_history.Append();
        try {
            for (const auto &field : m_history.Fields()) {
                QString text;
                if (field->Tag() != 0 ||
                    !read.ini.tryReadString(kSection, field->FieldName(), text))
                    continue;
                const FieldKind kind = field->DataType();
                if (kind == FieldKind::Date || kind == FieldKind::DateTime) {
                    double date = 0;
                    // A date that cannot be read leaves the field empty.
                    if (TDateHelper::ConvertDate(text, date))
                        field->SetAsDateTime(std::floor(date));
                } else {
                    field->SetAsString(text);
                }
            }
            m_history.Fields()[BillTables::HFilename]->SetAsString(name);
        } catch (const AppError &error) {
            m_history.Cancel();
            problems << name + QStringLiteral(": ") + error.message();
            continue;
        }
        m_history.Post();
    }
    m_history.SortOnFields(QStringLiteral("PaidOn"));
    return problems;
}

void HistoryStore::WriteRecord()
{
    if (m_loading)
        return;
    const QString name = m_history.Fields()[BillTables::HFilename]->AsString();
    BillStore::WriteRecord(m_history, m_historyFolder + name);
}
