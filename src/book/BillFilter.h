#pragma once

#include "model/Bill.h"
#include "text/RegionalSettings.h"

#include <QCoreApplication>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// Which bills the card list shows: a search text over the amount and the texts
// that Bill::searchedTexts names, and one of four views. Matching ignores case and
// accents; the text is always plain text, never a pattern.
class BillFilter {
    Q_DECLARE_TR_FUNCTIONS(BillFilter)

public:
    enum View {
        All,
        Overdue,        // not paid, due before today
        DueWithin7Days, // not paid, due before today + 7 (overdue bills included)
        NotReceived,    // Received is not "Y"
    };

    // The searched texts of a bill as a search compares them, in the order of
    // Bill::searchedTexts: folded once, to be matched many times.
    using FoldedTexts = std::array<QString, Bill::searchedTexts().size()>;
    static FoldedTexts foldedTexts(const Bill &bill);

    // The search text; a text that reads as a number in rs also finds bills of that
    // amount: "120" finds 120.00 and 120.75, "120.5" only 120.50.
    void setText(const QString &text, const RegionalSettings &rs = RegionalSettings::current());
    void setView(View view) { m_view = view; }
    // The day "overdue" and "within 7 days" are measured from (a day number).
    void setToday(double today) { m_today = today; }

    const QString &text() const { return m_text; }
    View view() const { return m_view; }
    bool isActive() const { return m_view != All || !m_needle.isEmpty(); }

    bool accepts(const Bill &bill) const;
    // The same with the bill's texts folded already.
    bool accepts(const Bill &bill, const FoldedTexts &folded) const;

    // Lower case with accents and other combining marks taken off, for comparing.
    static QString fold(QStringView text);

    // The names of the views, in their order, as the program shows them.
    static QString viewName(View view);

private:
    bool passesView(const Bill &bill) const;
    // Whether the bill passes without a look at its texts; none when they decide.
    std::optional<bool> acceptsBeforeTexts(const Bill &bill) const;
    bool matchesText(QStringView haystack, bool folded) const;

    QString m_text;
    QString m_needle; // folded
    bool m_needleAscii = true;
    bool m_isNumber = false;
    bool m_wholeNumber = false;
    double m_number = 0;
    View m_view = All;
    double m_today = 0;
};
