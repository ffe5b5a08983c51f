#pragma once

#include <QByteArrayView>
#include <QString>

// Files written by hand or by older programs come in UTF-8 or in the Windows
// code page of Western Europe; bytes that are not valid UTF-8 are read as the latter.
QString DecodeUtf8OrWindows1252(QByteArrayView bytes);
