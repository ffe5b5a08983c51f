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
    const QStringList names = BillFileReader::ListFolder(m_historyFolder, &leftovers, &problems);
    BillFileReader::RemoveLeftovers(m_historyFolder, leftovers);
    for (const QString &name : names) {
        const QString path = m_historyFolder + name;
        BillFileReader::Result read = BillFileReader::Read(path);
        if (read.status == BillFileReader::Vanished)
            continue;
        if (read.status == BillFileReader::Unreadable) {
            problems << BillFileReader::Problem(path, QString(), read.error);
            continue;
        }
        m_history.Append();
        QString key;
        QString text;
        try {
            for (const auto &field : m_history.Fields()) {
                key = field->FieldName();
                if (field->Tag() != 0 || !read.ini.tryReadString(kSection, key, text))
                    continue;
                const FieldKind kind = field->DataType();
                if (kind == FieldKind::Date || kind == FieldKind::DateTime) {
                    // The formats the file records read it exactly; without them, or
                    // where they fail, the tolerant reader has its go. A date that
                    // cannot be read leaves the field empty.
                    double date = 0;
                    if ((read.formats && FieldText::tryTextToDateTime(text, date, *read.formats)) ||
                        TDateHelper::ConvertDate(text, date))
                        field->SetAsDateTime(std::floor(date));
                } else {
                    BillFileReader::AssignField(*field, text, read.settings());
                }
            }
            m_history.Fields()[BillTables::HFilename]->SetAsString(name);
        } catch (const AppError &error) {
            m_history.Cancel();
            problems << BillFileReader::Problem(
                path, read.ini.readString(kSection, QStringLiteral("Name"), QString()),
                error.message(), key, text);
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
