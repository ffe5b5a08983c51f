#pragma once

#include <QObject>
#include <QString>

// A window that takes its texts from the language file. The translator calls
// Translate once for every line of the window's section, then PostTranslate.
class ITranslatable {
public:
    virtual ~ITranslatable() = default;

    // Sets the text that iKey stands for in this window; unknown keys are ignored.
    virtual void Translate(quint16 iKey, const QString &value) = 0;
    // The name of this window's section in the language file: its own class name.
    virtual QString GetTranslateSectionName() const = 0;
    // Runs at the end of every translation pass, also when no line was found, so
    // that texts built from translated ones can be finished.
    virtual void PostTranslate() = 0;
};

#define ITranslatable_iid "{3FA6E4D5-843D-49EC-945C-D4FAFBEEAF8B}"
Q_DECLARE_INTERFACE(ITranslatable, ITranslatable_iid)
