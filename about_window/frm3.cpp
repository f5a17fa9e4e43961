/*
 * Builds a fixed-size window from a table of twip rectangles and drives its two random-picture
 * buttons. The constructor sets the palette and font, has buildLayout() create and connect the
 * child widgets, fixes the window's size, and then starts the marquee through CheckAgain().
 * Afterwards control comes from the buttons: both lead to showRandomProject(), which draws an
 * index, turns it into a resource path and resizes the picture label to fit.
 */
#include "frm3.h"

#include "colours.h"
#include "marqueetimers.h"
#include "pictures.h"
#include "pushbuttoncheckbox.h"
#include "randomgenerator.h"
#include "resourcetext.h"
#include "shapewidget.h"
#include "systemcolors.h"
#include "twips.h"
#include "windowlayout.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLabel>

namespace {

constexpr int clientWidth = 12480;
constexpr int clientHeight = 7635;

// Every item's rectangle (left, top, width, height in twips).
namespace geo {
constexpr twips::Rect picture1{360, 360, 5160, 3885};
constexpr twips::Rect label1{120, 5400, 5295, 1695};
constexpr twips::Rect shape2{8040, 4920, 2655, 1935};
constexpr twips::Rect check1{8160, 5040, 2415, 735};
constexpr twips::Rect check2{8160, 6000, 2415, 735};
// The display has no size of its own: it takes each picture's.
constexpr twips::Rect imgRnd{6480, 240, 0, 0};
} // namespace geo

using namespace colours;
using windowlayout::msSans;
using windowlayout::place;

constexpr QColor windowBack = lightGreen;

PushButtonCheckBox *makeCheck(QWidget *parent, const char *name, const twips::Rect &r)
{
    auto *check = place(new PushButtonCheckBox(QStringLiteral("Мои проекты"), parent), name, r);
    check->setBackground(green);
    check->setForeground(darkBlue);
    check->setFont(msSans(8.25));
    return check;
}

} // namespace

Frm3::Frm3(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frm3"));
    setWindowTitle(QStringLiteral("Об авторе."));
    setWindowIcon(Pictures::icon(QStringLiteral(":/frm3/icon.ico")));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, windowBack);
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(msSans(8.25));

    buildLayout();

    // Fixed single border, centred on the screen (the window has no owner).
    windowlayout::fixAndCentre(this, twips::sizeToPixels(clientWidth, clientHeight));

    // Must exist before CheckAgain(), which dereferences m_marquee without a null check.
    m_marquee = new MarqueeTimers(*this);
    CheckAgain();
}

QString Frm3::marqueeText()
{
    return QStringLiteral("Zorvek - Тремалон");
}

QString Frm3::projectPicturePath(int index)
{
    // The number is padded with zeros to two digits: 3 gives "03.jpg" and 10 gives "10.jpg".
    return QStringLiteral(":/frm3/projects/%1.jpg").arg(index, 2, 10, QLatin1Char('0'));
}

void Frm3::CheckAgain()
{
    m_marquee->marquee().checkAgain(marqueeText());
}

void Frm3::buildLayout()
{
    // Created before the check boxes because later siblings stack on top. Both boxes lie inside
    // this shape (8160 to 10575 across, within 8040 to 10695), so one created after them would
    // cover them.
    m_shape2 = place(new ShapeWidget(ShapeWidget::Kind::RoundedRectangle, this), "Shape2", geo::shape2);
    m_shape2->setFill(green);
    m_shape2->setBorder(systemcolors::windowText(), 1);

    // The photograph's box sizes itself to the picture plus its sunken border.
    m_picture1 = place(new QLabel(this), "Picture1", geo::picture1);
    m_picture1->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    m_picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_picture1->setFocusPolicy(Qt::StrongFocus);
    const QPixmap photo = Pictures::pixmap(QStringLiteral(":/frm3/photo.jpg"));
    // Without a photograph the label keeps the size from geo::picture1.
    if (!photo.isNull()) {
        m_picture1->setPixmap(photo);
        const int border = m_picture1->frameWidth();
        // The frame takes its width from both sides, hence twice: with a 2-pixel frame, a 300 by
        // 200 photograph needs 304 by 204.
        m_picture1->resize(photo.size() + QSize(2 * border, 2 * border));
    }

    m_label1 = place(new QLabel(this), "Label1", geo::label1);
    m_label1->setTextFormat(Qt::PlainText);
    m_label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label1->setWordWrap(true);
    m_label1->setFont(msSans(8.25, true));
    QPalette labelPalette = m_label1->palette();
    labelPalette.setColor(QPalette::WindowText, blue);
    m_label1->setPalette(labelPalette);
    m_label1->setText(resourcetext::load(QStringLiteral(":/texts/about/intro.txt")));

    m_check1 = makeCheck(this, "Check1", geo::check1);
    m_check2 = makeCheck(this, "Check2", geo::check2);

    // Has no area until showRandomProject() resizes it, so no picture shows before the first
    // press.
    m_imgRnd = place(new QLabel(this), "imgRnd", geo::imgRnd);
    m_imgRnd->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_picture1->setFocus();
    // Each call links one pair, so the chain runs photograph, first button, second button.
    setTabOrder(m_picture1, m_check1);
    setTabOrder(m_check1, m_check2);

    connect(m_check1, &PushButtonCheckBox::triggered, this, &Frm3::showRandomProject);
    connect(m_check2, &PushButtonCheckBox::triggered, this, &Frm3::showRandomProject);
}

void Frm3::showRandomProject()
{
    // Kept in the member so that pickedIndex() reports the same draw the path is built from.
    m_pickedIndex = RandomGenerator::pick(projectCount);
    const QPixmap picture = Pictures::pixmap(projectPicturePath(m_pickedIndex));
    m_imgRnd->setPixmap(picture);
    // A null pixmap measures 0 by 0, so the label would shrink to nothing while m_pickedIndex
    // still holds the new draw.
    m_imgRnd->resize(picture.size());
}
