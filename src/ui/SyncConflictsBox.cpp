/*
 * Asks which version of each conflicting bill to keep and returns the answers without changing a
 * bill itself. The constructor makes one group of radio buttons per conflict and appends it to
 * m_groups in the order of the list, so an index means the same conflict in the list, in choose()
 * and in choices(). ask() runs the dialog, or hands the list to the function given to
 * setAnswerer() when there is one. Either a button's state or a cancelled dialog can leave a
 * conflict Undecided.
 */
#include "ui/SyncConflictsBox.h"

#include "util/OpenQuestions.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

#include <utility>

namespace {

// Uses the first row whose key is "Name" in any case, and prefers this version's value to the
// other's. Empty when neither has one or there is no such row; the title then falls back to the
// file name.
QString payeeOf(const SyncConflict &conflict)
{
    for (const SyncConflict::Row &row : conflict.rows) {
        if (row.key.compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0)
            return row.mine.isEmpty() ? row.other : row.mine;
    }
    return QString();
}

QTableWidget *sideBySide(const SyncConflict &conflict, QWidget *parent)
{
    auto *table = new QTableWidget(int(conflict.rows.size()), 3, parent);
    table->setHorizontalHeaderLabels({SyncConflictsBox::tr("Field"),
                                      SyncConflictsBox::tr("This version"),
                                      SyncConflictsBox::tr("The other version")});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setAccessibleName(SyncConflictsBox::tr("Both versions"));
    for (int r = 0; r < conflict.rows.size(); ++r) {
        const SyncConflict::Row &row = conflict.rows[r];
        // Blanked when this version is gone or unreadable, whatever the row holds. The comparison
        // below uses the blanked text, so "12" against "12" then shows as empty against "12", in
        // bold.
        const QString mine =
            conflict.originalExists && conflict.originalProblem.isEmpty() ? row.mine : QString();
        table->setItem(r, 0, new QTableWidgetItem(row.key));
        table->setItem(r, 1, new QTableWidgetItem(mine));
        table->setItem(r, 2, new QTableWidgetItem(row.other));
        if (mine != row.other) {
            // The lines that differ are the ones to look at.
            for (int c = 0; c < 3; ++c) {
                QFont font = table->item(r, c)->font();
                font.setBold(true);
                table->item(r, c)->setFont(font);
            }
        }
    }
    table->resizeColumnsToContents();
    // The minimum follows the table's size hint up to 260: a hint of 192 stays 192, one of 400
    // becomes 260 and the remaining rows are reached by scrolling.
    table->setMinimumHeight(qMin(table->sizeHint().height(), 260));
    return table;
}

} // namespace

SyncConflictsBox::SyncConflictsBox(const QList<SyncConflict> &conflicts, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Sync conflicts"));
    setObjectName(QStringLiteral("SyncConflictsBox"));
    auto *layout = new QVBoxLayout(this);
    auto *intro = new QLabel(tr("These bills were changed on two machines before they were in step "
                                "again. Choose which version to keep; what is not kept goes to the "
                                "trash."),
                             this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto *scroll = new QScrollArea(this);
    // Lets the list follow the width of the scroll area, which the wrapped sentences in the boxes
    // need.
    scroll->setWidgetResizable(true);
    auto *list = new QWidget(scroll);
    auto *listLayout = new QVBoxLayout(list);
    for (int i = 0; i < conflicts.size(); ++i) {
        const SyncConflict &conflict = conflicts[i];
        const QString payee = payeeOf(conflict);
        QString title = payee.isEmpty() ? conflict.originalName : payee;
        if (!conflict.originalExists)
            //: %1 payee or file name of a bill that is no longer on this machine
            title = tr("Unknown bill %1").arg(title);
        // Both values go into one arg() call, so a payee that itself contains "%2" is not filled
        // in a second time.
        auto *box = new QGroupBox(QStringLiteral("%1 (%2)").arg(title, conflict.program), list);
        auto *boxLayout = new QVBoxLayout(box);
        // A side that could not be read says why its column is empty.
        for (const auto &[problem, sentence] :
             {std::pair{conflict.originalProblem,
                        //: %1 the reason
                        tr("This version cannot be read (%1), so its column is empty. It cannot "
                           "be kept in place of a version that can be read.")},
              std::pair{conflict.copyProblem,
                        //: %1 the reason
                        tr("The other version cannot be read (%1), so its column is empty. It "
                           "cannot be kept in place of a version that can be read.")}}) {
            // Each side is tested by itself, so a box can hold no such sentence, one or both.
            if (problem.isEmpty())
                continue;
            auto *why = new QLabel(sentence.arg(problem), box);
            why->setWordWrap(true);
            why->setObjectName(QStringLiteral("laUnreadable"));
            boxLayout->addWidget(why);
        }
        boxLayout->addWidget(sideBySide(conflict, box));
        // No button is checked at the start: a conflict the user leaves alone must not look
        // decided.
        auto *group = new QButtonGroup(box);
        const struct {
            SyncConflictChoice choice;
            QString text;
        } options[] = {
            {SyncConflictChoice::KeepThis, tr("Keep &this one")},
            {SyncConflictChoice::KeepOther, tr("Keep the &other")},
            {SyncConflictChoice::KeepBoth, tr("Keep &both as separate bills")},
        };
        auto *row = new QHBoxLayout;
        for (const auto &option : options) {
            auto *button = new QRadioButton(option.text, box);
            // The enum value is the button's id, which choices() casts back and choose() looks up.
            // It must not be negative, since -1 is how the group says that nothing is checked.
            group->addButton(button, int(option.choice));
            row->addWidget(button);
        }
        // A bill that is gone on this machine has no "this one" to compare with.
        if (!conflict.originalExists) {
            // Only the wording changes; the answer is still KeepThis. Keeping both is ruled out
            // because there is just one version left.
            group->button(int(SyncConflictChoice::KeepThis))->setText(tr("Let it &go"));
            group->button(int(SyncConflictChoice::KeepBoth))->setEnabled(false);
        }
        // No choice gives up the version that can be read.
        for (QAbstractButton *button : group->buttons()) {
            // This only disables and never enables, so a KeepBoth switched off above stays off
            // even where allows() would permit it.
            if (!conflict.allows(SyncConflictChoice(group->id(button))))
                button->setEnabled(false);
        }
        row->addStretch();
        boxLayout->addLayout(row);
        listLayout->addWidget(box);
        m_groups << group;
    }
    listLayout->addStretch();
    scroll->setWidget(list);
    layout->addWidget(scroll, 1);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *apply = buttons->addButton(tr("&Apply"), QDialogButtonBox::AcceptRole);
    apply->setObjectName(QStringLiteral("btApply"));
    QPushButton *later = buttons->addButton(tr("&Later"), QDialogButtonBox::RejectRole);
    later->setObjectName(QStringLiteral("btLater"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(640, 480);
}

QList<SyncConflictChoice> SyncConflictsBox::choices() const
{
    QList<SyncConflictChoice> result;
    for (const QButtonGroup *group : m_groups) {
        // checkedId() is -1 while nothing is checked, so Apply with open conflicts gives Undecided
        // for those and the list keeps one answer per conflict.
        const int id = group->checkedId();
        result << (id < 0 ? SyncConflictChoice::Undecided : SyncConflictChoice(id));
    }
    return result;
}

// Follows the limits a user has: an index out of range, a choice without a button or a disabled
// button leaves the selection as it was.
void SyncConflictsBox::choose(int conflict, SyncConflictChoice choice)
{
    if (conflict < 0 || conflict >= m_groups.size())
        return;
    if (auto *button = m_groups[conflict]->button(int(choice)); button && button->isEnabled())
        button->setChecked(true);
}

namespace {
// Returns a reference to one shared function, so that setAnswerer() can replace what ask() reads.
// It is empty until set, and setting an empty one brings the dialog back.
std::function<QList<SyncConflictChoice>(const QList<SyncConflict> &)> &answerer()
{
    static std::function<QList<SyncConflictChoice>(const QList<SyncConflict> &)> answer;
    return answer;
}
} // namespace

void SyncConflictsBox::setAnswerer(
    std::function<QList<SyncConflictChoice>(const QList<SyncConflict> &)> answer)
{
    answerer() = std::move(answer);
}

QList<SyncConflictChoice> SyncConflictsBox::ask(const QList<SyncConflict> &conflicts,
                                                QWidget *parent)
{
    // Lives until ask() returns, so it spans the answerer's call as well as the dialog's.
    OpenQuestions::Asking asking;
    if (answerer())
        return answerer()(conflicts);
    SyncConflictsBox box(conflicts, parent);
    if (box.exec() != QDialog::Accepted)
        return QList<SyncConflictChoice>(conflicts.size(), SyncConflictChoice::Undecided);
    // Reached only after Apply. Later or closing the dialog drops buttons already picked: 3
    // conflicts then give 3 times Undecided, still one for each.
    return box.choices();
}
