#pragma once

#include "i18n/ITranslatable.h"

#include <QDialog>

class LinkLabel;
class QLabel;
class QPushButton;

// The About box: name, version, copyright years, icon, and links to the
// product's page (with the running version) and to the maker. Its texts come
// from the language file's section "TfmAbout":
//   1 caption, 2 the version label's text before the version, 3 the OK button,
//   4 the copyright holder.
class TfmAbout : public QDialog, public ITranslatable {
    Q_OBJECT
    Q_INTERFACES(ITranslatable)
public:
    // Builds, fills and shows the box modally; returns when it is closed.
    static void ShowForm(const QString &ProductName, const QString &ProductVersion,
                         const QString &ProductURL, int FirstYear, QWidget *parent = nullptr);
    // "© <first year>-<this year> <holder>", one year when they are the same.
    static QString GetCopyright(int FirstYear);
    static QString GetCopyright(int FirstYear, const QString &holder);

    explicit TfmAbout(QWidget *parent = nullptr);
    ~TfmAbout() override;
    void fill(const QString &ProductName, const QString &ProductVersion, const QString &ProductURL,
              int FirstYear);

    void Translate(quint16 iKey, const QString &value) override;
    QString GetTranslateSectionName() const override { return QStringLiteral("TfmAbout"); }
    void PostTranslate() override;

    QLabel *Image1 = nullptr;
    QLabel *laProductName = nullptr;
    QLabel *laVersion = nullptr;
    LinkLabel *laCopyright = nullptr;
    LinkLabel *www = nullptr;
    LinkLabel *laMaker = nullptr;
    QPushButton *OKButton = nullptr;

    void wwwClick(LinkLabel *label);
    void wwwMouseEnter(LinkLabel *label);
    void wwwMouseLeave(LinkLabel *label);
    void laCopyrightClick();

private:
    QString m_versionText = QStringLiteral("Version ");
    QString m_holder = QStringLiteral("The Duelark developers");
    QString m_version;
    int m_firstYear = 0;
};
