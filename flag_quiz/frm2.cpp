/*
 * Builds the flag quiz window and connects its three buttons to the quiz rules. Picking a flag
 * stores its number in m_quiz and shows its picture, judging passes the typed answer to m_quiz and
 * shows the line it returns, and greeting asks for a name that later result lines also use. Layout
 * comes from the twip rectangles below, converted to pixels as each control is placed. The
 * constructor also creates the marquee and gives it its text.
 */
#include "frm2.h"

#include "answertable.h"
#include "colours.h"
#include "dialogservice.h"
#include "marqueetimers.h"
#include "pictures.h"
#include "pushbuttoncheckbox.h"
#include "randomgenerator.h"
#include "shapewidget.h"
#include "systemcolors.h"
#include "twips.h"
#include "windowlayout.h"

#include <QAction>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace {

// In twips: 7875 / 15 by 7515 / 15 makes a client area of 525 by 501 pixels.
constexpr int clientWidth = 7875;
constexpr int clientHeight = 7515;

// Every control's rectangle (left, top, width, height in twips).
namespace geo {
// All values here are multiples of 15, so the integer division to pixels loses nothing; other
// values would be cut down. Each numbered shape frames the button of the same number: check1 and
// check2 sit 120 twips (8 pixels) inside theirs on every side, check3 240 twips (16 pixels). Move
// a pair together.
constexpr twips::Rect label1{3000, 120, 1695, 495};
constexpr twips::Rect check1{4920, 240, 2295, 735};
constexpr twips::Rect shape1{4800, 120, 2535, 975};
constexpr twips::Rect imgRnd{5040, 1320, 2295, 1575};
constexpr twips::Rect txtOtv{4920, 3000, 2415, 615};
constexpr twips::Rect check2{4920, 3960, 2415, 735};
constexpr twips::Rect shape2{4800, 3840, 2655, 975};
constexpr twips::Rect label2{5280, 5040, 1815, 495};
constexpr twips::Rect lblRezult{4800, 5640, 2775, 735};
constexpr twips::Rect check3{960, 5760, 1575, 615};
constexpr twips::Rect shape3{720, 5520, 2055, 1095};
} // namespace geo

using namespace colours;
using windowlayout::msSans;
using windowlayout::place;

constexpr QColor windowBack = lightOrange;

QLabel *makeLabel(QWidget *parent, const char *name, const twips::Rect &r, const QString &text)
{
    auto *label = place(new QLabel(text, parent), name, r);
    // Plain text matters for the result label, which shows the name the visitor typed: with
    // automatic detection, a name containing tags could be rendered as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Wrapping lets a result line with a long name run on to further lines within the label's
    // width.
    label->setWordWrap(true);
    return label;
}

ShapeWidget *makeShape(QWidget *parent, const char *name, const twips::Rect &r, ShapeWidget::Kind kind,
    const QColor &fill, const QColor &border)
{
    auto *shape = place(new ShapeWidget(kind, parent), name, r);
    shape->setFill(fill);
    shape->setBorder(border, 1);
    return shape;
}

PushButtonCheckBox *makeCheck(QWidget *parent, const char *name, const twips::Rect &r, const QString &caption,
    const QColor &back, const QColor &text)
{
    auto *check = place(new PushButtonCheckBox(caption, parent), name, r);
    check->setBackground(back);
    check->setForeground(text);
    // Without a cursor of its own the button would inherit the window's drawn pointer.
    check->setCursor(Qt::ArrowCursor);
    return check;
}

// The window asks for the small-square icon pointer over its own surface; Qt
// has no such shape, so it is drawn here: a small square inside a square.
QCursor iconPointer()
{
    // The pixmap starts out transparent so that the margin around the outer square does not show.
    // The hot spot (7, 7) lies inside the inner black square, near the middle of the drawing.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(2, 2, 11, 11);
    painter.setBrush(Qt::black);
    painter.drawRect(6, 6, 3, 3);
    // Painting has to end before the pixmap is handed to the cursor, as the painter would
    // otherwise still be active on it.
    painter.end();
    return QCursor(pixmap, 7, 7);
}

} // namespace

Frm2::Frm2(QWidget *parent)
    : QWidget(parent)
    , m_background(Pictures::pixmap(QStringLiteral(":/frm2/background.gif")))
{
    setObjectName(QStringLiteral("frm2"));
    setWindowTitle(QStringLiteral("Флаги государств"));
    setWindowIcon(Pictures::icon(QStringLiteral(":/frm2/icon.ico")));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, windowBack);
    setPalette(pal);
    setAutoFillBackground(true);
    // Child controls inherit this bold 8.25 point font unless they set their own, as the headings,
    // the answer box and the second button do in buildLayout().
    setFont(msSans(8.25, true));
    setCursor(iconPointer());

    buildLayout();

    // Fixed single border, centred on the screen (the window has no owner).
    windowlayout::fixAndCentre(this, twips::sizeToPixels(clientWidth, clientHeight));

    // The marquee must exist before CheckAgain() runs, because that method reaches it through
    // m_marquee without testing the pointer.
    m_marquee = new MarqueeTimers(*this);
    CheckAgain();
}

QString Frm2::marqueeText()
{
    return QStringLiteral("Zorvek - Игра Флажинка");
}

void Frm2::CheckAgain()
{
    // Restarts the text and both counters but leaves the phase alone, so a call made during
    // blinking restarts the blink count and does not switch to typing.
    m_marquee->marquee().checkAgain(marqueeText());
}

void Frm2::buildLayout()
{
    // Shapes first, so the buttons and the answer box lie above them.
    m_shape1 = makeShape(
        this, "Shape1", geo::shape1, ShapeWidget::Kind::RoundedRectangle, blue, systemcolors::windowText());
    m_shape2 = makeShape(
        this, "Shape2", geo::shape2, ShapeWidget::Kind::RoundedRectangle, blue, systemcolors::windowText());
    m_shape3 = makeShape(this, "Shape3", geo::shape3, ShapeWidget::Kind::Oval, green, white);

    m_label1 = makeLabel(this, "Label1", geo::label1, QStringLiteral("Флажинка"));
    m_label1->setFont(msSans(9.75, true));
    m_label2 = makeLabel(this, "Label2", geo::label2, QStringLiteral("Результат"));
    m_label2->setFont(msSans(9.75, true));

    m_lblRezult = makeLabel(this, "lblRezult", geo::lblRezult, {});
    QPalette resultPalette = m_lblRezult->palette();
    resultPalette.setColor(QPalette::Window, systemcolors::highlightText());
    resultPalette.setColor(QPalette::WindowText, darkBlue);
    m_lblRezult->setPalette(resultPalette);
    // A child label does not paint its palette's Window colour by itself; without this the
    // background picture would show behind the result.
    m_lblRezult->setAutoFillBackground(true);

    // The flag display takes each picture's own size; its top-left corner stays.
    m_imgRnd = place(new QLabel(this), "imgRnd", geo::imgRnd);
    // Top-left alignment keeps the picture at the label's corner, which pickFlag() leaves in place
    // when it resizes the label.
    m_imgRnd->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_txtOtv = place(new QLineEdit(this), "txtOtv", geo::txtOtv);
    m_txtOtv->setAlignment(Qt::AlignCenter);
    // Typed answers are shown in normal weight, overriding the bold font of the window.
    m_txtOtv->setFont(msSans(8.25, false));
    // The hint asks for a capital first letter because the comparison with the table is
    // case-sensitive.
    m_txtOtv->setToolTip(QStringLiteral("Введите ответ с заглавной буквы"));

    m_check1 = makeCheck(this, "Check1", geo::check1, QStringLiteral("Выбери флаг"), paleYellow, blue);
    m_check2 = makeCheck(this, "Check2", geo::check2, QStringLiteral("Проверь ответ"), paleYellow, darkBlue);
    m_check2->setFont(windowlayout::font(QStringLiteral("Century"), 9.75, true));
    m_check3 = makeCheck(this, "Check3", geo::check3, QStringLiteral("Анонс и регистрация"), green, white);

    // The window's one menu entry is hidden and does nothing; no menu bar shows.
    auto *project = new QAction(this);
    project->setObjectName(QStringLiteral("Проект(1)"));
    project->setVisible(false);
    project->setEnabled(false);
    addAction(project);

    // The window is not shown yet, so Qt remembers this choice and gives the answer box the focus
    // once the window becomes active.
    m_txtOtv->setFocus();
    // Each call links one pair, and together they make the chain answer box, pick, judge, greet; a
    // new control has to be linked in at its place.
    setTabOrder(m_txtOtv, m_check1);
    setTabOrder(m_check1, m_check2);
    setTabOrder(m_check2, m_check3);

    // The slots hang on triggered(), not toggled(): a press toggles the box twice, ticked and then
    // cleared, which would run each action twice.
    connect(m_check1, &PushButtonCheckBox::triggered, this, &Frm2::pickFlag);
    connect(m_check2, &PushButtonCheckBox::triggered, this, &Frm2::judgeAnswer);
    connect(m_check3, &PushButtonCheckBox::triggered, this, &Frm2::greetVisitor);
}

void Frm2::paintEvent(QPaintEvent *)
{
    // The background picture at its own size in the top-left corner, over the
    // window's colour.
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_background);
}

// Starts a new round: the old answer and result are cleared so that they don't stand beside the
// new flag. pick() returns 1..32, matching the table's numbering, and may give the same flag twice
// running.
void Frm2::pickFlag()
{
    m_txtOtv->clear();
    m_lblRezult->clear();
    m_quiz.setPickedIndex(RandomGenerator::pick(AnswerTable::count));
    const QPixmap flag = Pictures::pixmap(AnswerTable::picturePath(m_quiz.pickedIndex()));
    m_imgRnd->setPixmap(flag);
    // The label's size follows the picture, since a larger one would be cut off at the old edges.
    // A picture that cannot be read is null with size 0 by 0, which leaves nothing visible.
    m_imgRnd->resize(flag.size());
}

void Frm2::judgeAnswer()
{
    // The text goes over exactly as typed, and the box is not cleared, so the visitor can correct
    // the answer and judge the same flag again.
    m_lblRezult->setText(m_quiz.judge(m_txtOtv->text()));
}

void Frm2::greetVisitor()
{
    DialogService &dialogs = DialogService::instance();
    // The name has to be stored before greeting() is called, which builds its text from it. Each
    // press replaces the earlier name, also with an empty one when the prompt is cancelled, and
    // the greeting still appears.
    m_quiz.setVisitorName(dialogs.input(FlagQuiz::namePrompt(), FlagQuiz::namePromptTitle()));
    dialogs.message(m_quiz.greeting(), DialogService::Style::Information);
}
