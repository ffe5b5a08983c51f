#pragma once

#include "i18n/ITranslatable.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

// A translatable window that writes down every call it receives.
class FakeTranslatable : public ITranslatable {
public:
    explicit FakeTranslatable(QString section)
        : section(std::move(section))
    {
    }

    void Translate(quint16 iKey, const QString &value) override
    {
        log.append(QString::number(iKey) + u'=' + value);
        texts.insert(iKey, value);
        if (onTranslate)
            onTranslate();
    }
    QString GetTranslateSectionName() const override { return section; }
    void PostTranslate() override
    {
        log.append(QStringLiteral("post"));
        if (onPostTranslate)
            onPostTranslate();
    }

    QString section;
    QStringList log;              // "key=value" per Translate, "post" per PostTranslate
    QMap<quint16, QString> texts; // what the window shows now
    std::function<void()> onTranslate;
    std::function<void()> onPostTranslate;
};
