#pragma once

#include <QtGlobal>

// Texts of Qt's own widgets that Qt's translations in Debian 12 leave out: the file
// dialog names a folder's type through a class renamed in Qt 6, and only the German
// translation knows the new name. Marked here, they come from the program's own
// translations, which Qt asks first.
struct QtTextGap {
    const char *source;
    const char *comment;
};

inline constexpr QtTextGap kQtTextGaps[] = {
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Folder", "All other platforms"),
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Drive", ""),
};
