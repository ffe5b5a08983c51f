#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// File names on Linux are bytes, and not every name is UTF-8 text. Such a name is
// held in a QString with each byte that is not part of UTF-8 text as the lone
// surrogate U+DC00 + byte, so that it can be given back to the system unchanged.
// Every other name, and every valid UTF-8 name, is the usual text.

// The bytes to give the system for path.
QByteArray NativeFileName(const QString &path);
// The text of a name as the system gives it.
QString FileNameFromNative(QByteArrayView bytes);
