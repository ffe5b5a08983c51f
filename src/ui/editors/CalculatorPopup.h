#pragma once

#include "ui/editors/DropDownPopup.h"

#include <functional>

class QLineEdit;
class QToolButton;

// The drop-down calculator of a number box: a display that takes typed
// expressions, keys for digits, + − × ÷, parentheses, "C" and "=". "=" (or Enter)
// evaluates; a good result is handed over, an error shows in the display.
class CalculatorPopup : public DropDownPopup {
    Q_OBJECT
public:
    explicit CalculatorPopup(QWidget *owner);

    QLineEdit *display() const { return m_display; }
    // Starts with the given text in the display, all selected, so typing replaces it.
    void start(const QString &text);
    // Evaluates the display; emits resultAccepted on success.
    void evaluate();
    // The key with the given accessible name, for keyboard-less callers and tests.
    QToolButton *key(const QString &accessibleName) const;

Q_SIGNALS:
    void resultAccepted(double value);

protected:
    void changeEvent(QEvent *event) override;

private:
    // name: what a screen reader says for the key, marked with QT_TR_NOOP; none for a
    // key that says its own text.
    void addKey(int row, int column, const QString &text, const char *name,
                const std::function<void()> &action);
    void retranslateUi();
    void insertText(const QString &text);

    QLineEdit *m_display;
    QList<QToolButton *> m_keys;
    QList<const char *> m_keyNames; // English, beside each key
};
