#include "ui/TfmAbout.h"

#include "i18n/TVormelTranslator.h"
#include "ui/AppIcon.h"
#include "ui/LinkLabel.h"
#include "util/Clock.h"
#include "util/OpenQuestions.h"
#include "util/ShellServices.h"

#include <QLabel>
#include <QPushButton>

namespace {
const QString kMakerUrl = QStringLiteral(DUELARK_MAKER_URL);
}

TfmAbout::TfmAbout(QWidget *parent)
    // Customised hints: a title and a close box only; without them a window manager
    // adds minimise and maximise buttons of its own choosing.
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("About"));
    setObjectName(QStringLiteral("TfmAbout"));
    setFixedSize(334, 190);

    Image1 = new QLabel(this);
    Image1->setGeometry(8, 8, 48, 48);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setPixmap(AppIcon::pixmap(48, devicePixelRatioF()));
    Image1->setAccessibleName(tr("Duelark icon"));

    laProductName = new QLabel(this);
    laProductName->move(62, 8);
    QFont bold = laProductName->font();
    bold.setBold(true);
    laProductName->setFont(bold);

    laVersion = new QLabel(this);
    laVersion->move(62, 27);

    laCopyright = new LinkLabel(QString(), this);
    laCopyright->move(62, 46);
    // The copyright line is a link in behaviour only; it keeps the window's text look.
    laCopyright->setPalette(palette());
    laCopyright->setFont(font());
    laCopyright->setCursor(Qt::ArrowCursor);
    laCopyright->setFocusPolicy(Qt::NoFocus);

    www = new LinkLabel(QString(), this);
    www->move(8, 76);
    laMaker = new LinkLabel(kMakerUrl, this);
    laMaker->move(8, 103);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setGeometry(127, 154, 75, 25);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });

    for (LinkLabel *link : {www, laMaker}) {
        connect(link, &LinkLabel::clicked, this, [this, link] { wwwClick(link); });
        connect(link, &LinkLabel::mouseEntered, this, [this, link] { wwwMouseEnter(link); });
        connect(link, &LinkLabel::mouseLeft, this, [this, link] { wwwMouseLeave(link); });
    }
    connect(laCopyright, &LinkLabel::clicked, this, &TfmAbout::laCopyrightClick);
    // Enter closes the box from the start: the focus begins on its default button.
    OKButton->setFocus();
    setTabOrder(OKButton, www);
    setTabOrder(www, laMaker);
}

TfmAbout::~TfmAbout()
{
    Translator()->RemoveForm(this);
}

QString TfmAbout::GetCopyright(int FirstYear, const QString &holder)
{
    // With a first year of 2013 and a clock in 2024 the years read "2013-2024"; with a clock in
    // 2013 they read just "2013".
    const int year = Clock::todayDate().year();
    const QString years = year == FirstYear ? QString::number(FirstYear)
                                            : QStringLiteral("%1-%2").arg(FirstYear).arg(year);
    return QStringLiteral("\u00A9 %1 %2").arg(years, holder);
}

QString TfmAbout::GetCopyright(int FirstYear)
{
    return GetCopyright(FirstYear, QStringLiteral("The Duelark developers"));
}

void TfmAbout::fill(const QString &ProductName, const QString &ProductVersion,
                    const QString &ProductURL, int FirstYear)
{
    m_version = ProductVersion;
    m_firstYear = FirstYear;
    laProductName->setText(ProductName);
    www->setText(ProductURL);
    // The label shows the bare address, and only the target carries the version: 2.0 adds
    // "?version=2.0".
    www->setTarget(ProductURL + QStringLiteral("?version=") + ProductVersion);
    www->setAccessibleName(tr("Product web page"));
    laMaker->setAccessibleName(tr("Maker web page"));
    PostTranslate();
}

void TfmAbout::Translate(quint16 iKey, const QString &value)
{
    switch (iKey) {
    case 1:
        setWindowTitle(value);
        break;
    case 2:
        // PostTranslate appends the version directly, so the text must end in a space: "Version"
        // gains one, "Version " stays as it is.
        m_versionText = value.endsWith(u' ') ? value : value + u' ';
        break;
    case 3:
        OKButton->setText(value);
        break;
    case 4:
        // Only stored here, like the version text; the label changes at the next PostTranslate.
        m_holder = value;
        break;
    default:
        break;
    }
}

void TfmAbout::PostTranslate()
{
    laVersion->setText(m_versionText + m_version);
    laCopyright->setText(GetCopyright(m_firstYear, m_holder));
    // No layout sizes these labels, so each must be fitted again once its text changes, or a
    // longer one would be cut off. The casts give the list a single element type.
    for (QLabel *label : {laProductName, laVersion, static_cast<QLabel *>(laCopyright),
                          static_cast<QLabel *>(www), static_cast<QLabel *>(laMaker)})
        label->adjustSize();
}

void TfmAbout::wwwClick(LinkLabel *label)
{
    OpenUrl(label->address());
}

void TfmAbout::wwwMouseEnter(LinkLabel *label)
{
    QFont f = label->font();
    f.setUnderline(true);
    label->setFont(f);
}

void TfmAbout::wwwMouseLeave(LinkLabel *label)
{
    QFont f = label->font();
    f.setUnderline(false);
    label->setFont(f);
}

void TfmAbout::laCopyrightClick()
{
    wwwClick(laMaker);
}

void TfmAbout::ShowForm(const QString &ProductName, const QString &ProductVersion,
                        const QString &ProductURL, int FirstYear, QWidget *parent)
{
    TfmAbout form(parent);
    form.fill(ProductName, ProductVersion, ProductURL, FirstYear);
    Translator()->Translate(&form);
    // Must stay alive while exec runs its own event loop, because the main window's hourly check
    // asks OpenQuestions before it runs.
    OpenQuestions::Asking asking;
    form.exec();
}
