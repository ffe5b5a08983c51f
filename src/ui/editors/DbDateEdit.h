#pragma once

#include "ui/editors/DbDropDownEdit.h"

class QCalendarWidget;

// Date box bound to a date or date-and-time field: the regional short date format
// (and the time of day where the field has one), an empty box for an empty date,
// and a drop-down calendar (button, F4 or Alt+Down). Besides the regional format it
// reads the other usual ways of writing a date. Picking a day in the calendar
// keeps the time of day of a date-and-time field.
class DbDateEdit : public DbDropDownEdit {
    Q_OBJECT
public:
    DbDateEdit(RecordTable &table, const QString &fieldName, QWidget *parent = nullptr);

    // The calendar of the drop-down (created with it).
    QCalendarWidget *calendar();
    QString expectedText() const override;
    // Reads a typed date in the forms the history loader accepts (day, month and year
    // in any order, month names, a missing year), after the regional format failed.
    static bool readLenientDate(const QString &text, double &value);

protected:
    Reading read(const QString &text, double &value) const override;
    QString textOf(double value, bool editing) const override;
    void assign(Field &field, double value) const override;
    DropDownPopup *createPopup() override;
    QWidget *preparePopup() override;
    void changeEvent(QEvent *event) override;

private:
    void pickDate(const QDate &date);
    bool withTime() const;

    QCalendarWidget *m_calendar = nullptr;
};
