/*
 * Gives the window four shortcuts that move one page forward or back and wrap round at both ends.
 */
#include "ui/PageKeys.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTabWidget>

#include <utility>

void addPageKeys(QTabWidget &pages, QWidget &window)
{
    QTabWidget *const tabs = &pages;
    const auto step = [tabs](int by) {
        const int count = tabs->count();
        // Adding count keeps the remainder from going negative: with 4 pages, back from 0 is (0 -
        // 1 + 4) % 4 = 3.
        if (count > 1)
            tabs->setCurrentIndex((tabs->currentIndex() + by + count) % count);
    };
    const std::pair<QKeySequence, int> keys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
        // Shift turns Tab into Backtab before the key reaches a shortcut.
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1}};
    for (const auto &[key, by] : keys) {
        auto *shortcut = new QShortcut(key, &window);
        shortcut->setContext(Qt::WindowShortcut);
        // With pages as context, the connection ends when the tab widget goes.
        QObject::connect(shortcut, &QShortcut::activated, &pages, [step, by = by] { step(by); });
    }
}
