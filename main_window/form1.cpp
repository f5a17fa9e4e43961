/*
 * Builds the main window in its constructor: the controls with their pointers in m_ui, the menu,
 * the tab order, the Escape handling, the today panel and at last the tool objects. The tools
 * receive the window and reach the controls through controls(), so the layout must be complete
 * before the first of them is made. From then on the tools answer the clicks, while the window
 * itself handles its closing, which ends the program. Positions are given in twips and count from
 * the corner of the control's parent.
 */
#include "form1.h"

#include "birthdatelists.h"
#include "birthdigittool.h"
#include "charttool.h"
#include "dateaheadtool.h"
#include "greetinghelptool.h"
#include "livedcounttool.h"
#include "numerologytool.h"
#include "projectmenu.h"

#include "applocale.h"
#include "clock.h"
#include "colours.h"
#include "dates.h"
#include "drawingsurface.h"
#include "framebox.h"
#include "graphicalbutton.h"
#include "mainwindowobject.h"
#include "pictures.h"
#include "shapewidget.h"
#include "systemcolors.h"
#include "twips.h"
#include "windowlayout.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QShortcut>

namespace {

// Client area of the window, in twips.
constexpr int clientWidth = 12930;
constexpr int clientHeight = 9150;

// Every control's rectangle (left, top, width, height in twips), in its container.
namespace geo {
// The sixth digit button is a child of the client area, not of Frame3, yet it fills the gap in the
// keypad there: 7680 (the top of Frame3) plus 720 (the second digit row) is 8400, and 9960 is the
// third digit column. If Frame3 or the keypad moves, this rectangle has to move with it.
constexpr twips::Rect cmd6{9960, 8400, 375, 255};
constexpr twips::Rect cmdPrivet{6240, 1320, 1575, 855};
constexpr twips::Rect spravka3{6240, 240, 1575, 855};
constexpr twips::Rect frame3{0, 7680, 13215, 1455};
constexpr twips::Rect btnCh{5400, 1920, 495, 375};
constexpr twips::Rect btnD{4800, 1920, 495, 375};
constexpr twips::Rect btnM{4200, 1920, 495, 375};
constexpr twips::Rect text7{4200, 1440, 1695, 375};
constexpr twips::Rect text6{120, 1560, 1455, 615};
constexpr twips::Rect frame2{1680, 240, 2415, 1935};
constexpr twips::Rect frame1{8160, 720, 2055, 1695};
constexpr twips::Rect text1{8160, 120, 2055, 495};
constexpr twips::Rect command5{11520, 1440, 1455, 495};
constexpr twips::Rect command2{11520, 1920, 1575, 495};
constexpr twips::Rect command1{11520, 960, 1455, 495};
constexpr twips::Rect combo3{10200, 600, 1335, 315};
constexpr twips::Rect combo2{10200, 360, 1335, 315};
constexpr twips::Rect combo1{10200, 120, 1335, 315};
// This shape and sprav below share top and height with a picture button and reach 120 twips
// further on both sides: 6120..7935 around cmdPrivet's 6240..7815. What shows of them is a strip
// at the left and right of the button.
constexpr twips::Rect infform1{6120, 1320, 1815, 855};
constexpr twips::Rect sprav{6120, 240, 1815, 855};
constexpr twips::Rect label11{4080, 0, 2055, 375};
constexpr twips::Rect label10{4200, 360, 1695, 495};
constexpr twips::Rect label9{4200, 960, 1695, 375};
constexpr twips::Rect label3{120, 360, 1455, 1095};
// These boxes must line up with readOutTops in the chart drawing, whose heights 130 to -130 span
// the client height of 9150. Height 100 lies at 30 / 260 * 9150, about 1056 twips, inside the
// first box (960..1335); height 70 lies at about 2112, inside the last (2040..2415). Changing the
// boxes, the scale or the client height moves the values out of their boxes.
constexpr twips::Rect label1[4]
    = {{10200, 960, 1335, 375}, {10200, 1320, 1335, 375}, {10200, 1680, 1335, 375}, {10200, 2040, 1335, 375}};
constexpr twips::Rect label2{0, 0, 13455, 2415};
// Frame2
constexpr twips::Rect label5{120, 360, 615, 375};
constexpr twips::Rect label6{840, 360, 735, 375};
constexpr twips::Rect label7{1680, 360, 615, 375};
constexpr twips::Rect label8{240, 1200, 1935, 375};
// Frame1
constexpr twips::Rect text2{120, 240, 1695, 330};
constexpr twips::Rect text3{120, 600, 1695, 330};
constexpr twips::Rect text4{120, 960, 1695, 330};
constexpr twips::Rect text5{120, 1320, 1695, 285};
// Frame3
constexpr int digitColumns[3] = {9000, 9480, 9960};
// Rows are 360 twips apart and a button is 255 high, which leaves 105 between them; columns are
// 480 apart for a width of 375, the same gap.
constexpr int digitRows[3] = {360, 720, 1080};
constexpr int digitWidth = 375;
constexpr int digitHeight = 255;
constexpr twips::Rect chislo{7920, 360, 855, 495};
constexpr twips::Rect text11{7920, 840, 855, 375};
constexpr twips::Rect label14{5520, 360, 615, 255};
constexpr twips::Rect label15{6360, 360, 615, 255};
constexpr twips::Rect label16{7080, 360, 615, 255};
constexpr twips::Rect text8{5520, 720, 615, 330};
constexpr twips::Rect text9{6360, 720, 615, 330};
constexpr twips::Rect text10{7080, 720, 615, 330};
constexpr twips::Rect label12{120, 240, 3735, 375};
constexpr twips::Rect txtKD{3960, 240, 495, 375};
constexpr twips::Rect cmdPusk{4560, 240, 735, 855};
constexpr twips::Rect label13{3960, 720, 495, 375};
constexpr twips::Rect lblNewDate{120, 720, 3735, 375};
} // namespace geo

using namespace colours;
using windowlayout::msSans;
using windowlayout::place;

QFont makeFont(
    const QString &family, qreal points, bool bold = false, bool italic = false, bool underline = false)
{
    return windowlayout::font(family, points, bold, italic, underline);
}

// The font of the nine digit buttons. Qt picks a substitute family where this one is not
// installed, so the digits may come out wider.
QFont twCen()
{
    return makeFont(QStringLiteral("Tw Cen MT Condensed"), 9.75, true);
}

// An invalid colour, which is what a default QColor is, leaves the palette entry as it was.
// Background and text each go into two roles because labels use Window and WindowText while text
// boxes use Base and Text, so one helper serves both kinds.
void setColors(QWidget *widget, const QColor &background, const QColor &text, bool opaque)
{
    QPalette palette = widget->palette();
    if (background.isValid()) {
        palette.setColor(QPalette::Window, background);
        palette.setColor(QPalette::Base, background);
    }
    if (text.isValid()) {
        palette.setColor(QPalette::WindowText, text);
        palette.setColor(QPalette::Text, text);
    }
    widget->setPalette(palette);
    // This flag has Qt fill the widget's whole rectangle with the Window colour before it paints
    // itself. Text boxes pass false, since they paint their field from Base.
    widget->setAutoFillBackground(opaque);
}

// A label is opaque exactly when a valid background is passed; without one, whatever lies beneath
// it shows through. The text always starts at the top and wraps within the rectangle, whatever
// horizontal alignment the caller chooses.
QLabel *makeLabel(QWidget *parent, const char *name, const twips::Rect &r, const QString &text,
    Qt::Alignment alignment, const QColor &background = {}, const QColor &color = {})
{
    auto *label = place(new QLabel(text, parent), name, r);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setWordWrap(true);
    setColors(label, background, color, background.isValid());
    return label;
}

// The vertical centring is added here, so callers pass only the horizontal part. The parent given
// here owns the box, and the rectangle counts from that parent's corner, which matters for the
// boxes inside the frames.
QLineEdit *makeTextBox(QWidget *parent, const char *name, const twips::Rect &r, const QString &text,
    Qt::Alignment alignment = Qt::AlignLeft, const QColor &background = {}, const QColor &color = {})
{
    auto *box = place(new QLineEdit(text, parent), name, r);
    box->setAlignment(alignment | Qt::AlignVCenter);
    setColors(box, background, color, false);
    return box;
}

GraphicalButton *makeButton(QWidget *parent, const char *name, const twips::Rect &r, const QString &caption,
    const QColor &background, const QFont &font)
{
    auto *button = place(new GraphicalButton(caption, parent), name, r);
    // An invalid colour means that the button keeps the background it was created with, as for the
    // button of the months.
    if (background.isValid())
        button->setBackground(background);
    button->setFont(font);
    return button;
}

ShapeWidget *makeFrameShape(QWidget *parent, const char *name, const twips::Rect &r)
{
    auto *shape = place(new ShapeWidget(ShapeWidget::Kind::RoundedRectangle, parent), name, r);
    shape->setFill(QColor(255, 255, 0));
    shape->setBorder(QColor(0, 255, 0), 3);
    return shape;
}

// Claims Escape for an open list. Qt 6.4's list pop-up closes itself on the
// key's shortcut-override event without accepting it, so the shortcut map then
// finds no pop-up open and the window's Escape fires too. Installed on the view
// after the pop-up's own filter (view() makes the pop-up), this one runs first,
// while the list is still open.
class OpenListKeepsEscape : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // All three conditions are needed: the event is the early question whether a widget wants
        // the key, the key must be the platform's cancel key, and the list must be open. With a
        // closed list the event stays unclaimed and Escape reaches the help button. The cast to
        // QWidget holds because the filter is installed only on the lists' views.
        if (event->type() == QEvent::ShortcutOverride
            && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel)
            && static_cast<QWidget *>(watched)->isVisible())
            event->accept();
        // False passes the event on, so the pop-up still sees the key and closes itself; true
        // would swallow it here.
        return false;
    }
};

} // namespace

Form1::Form1(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(initialCaption());
    setWindowIcon(Pictures::icon(QStringLiteral(":/form1/icon.ico")));
    MainWindowObject::set(this);

    buildLayout();
    buildMenu();
    setUpTabOrder();

    // Escape presses the help button wherever the focus is in this window.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    // click() acts like a real press: it emits clicked(), so the key and the mouse end in the same
    // handler, and it does nothing while the button is disabled.
    connect(escape, &QShortcut::activated, m_ui.spravka3, &QPushButton::click);
    // An open list keeps its Escape to close itself.
    auto *listsKeepEscape = new OpenListKeepsEscape(this);
    for (QComboBox *list : {m_ui.combo1, m_ui.combo2, m_ui.combo3})
        list->view()->installEventFilter(listsKeepEscape);

    // Start-up: the today panel, then the birth-date lists.
    fillTodayPanel();
    // The tools are created without keeping their pointers. BirthDateLists and ChartTool, for
    // example, make the window their QObject parent, so they are deleted along with it. They
    // already read controls() in their constructors, and BirthDateLists fills the three lists at
    // once, so none of this can move ahead of buildLayout().
    new BirthDateLists(*this);
    new ChartTool(*this);
    new LivedCountTool(*this);
    new DateAheadTool(*this);
    new BirthDigitTool(*this);
    new NumerologyTool(*this, m_visitorName);
    new GreetingHelpTool(*this, m_visitorName);
    new ProjectMenu(*this);

    // The year list is also the first stop in the tab order, so entry starts there and goes on to
    // month and day.
    m_ui.combo1->setFocus();

    // Fixed single border: the client area keeps its size; centred on the screen.
    adjustSize();
    // The size hint adds the menu bar, where it is part of the window, to the fixed client widget.
    // The menu must therefore exist by now, or the fixed size would come out too small for both.
    windowlayout::fixAndCentre(this, sizeHint());
}

Form1::~Form1() = default;

// Gives the caption only until a chart is finished; ChartTool then writes the chart's own caption
// to the window.
QString Form1::initialCaption()
{
    // The program's title, as the set-up names the application.
    return QCoreApplication::applicationName();
}

// Creates the controls and files their pointers in m_ui, where the tools and the tab order find
// them. The order of creation is also the stacking order among children of the same parent, so
// moving a block up or down can hide a control or bring it forward.
void Form1::buildLayout()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // The fixed size takes effect at once, so client->rect() already gives the final area when the
    // drawing surface is laid over it further down.
    client->setFixedSize(twips::sizeToPixels(clientWidth, clientHeight));
    // Only the window's own background: text boxes and lists keep their white field.
    QPalette clientPalette = client->palette();
    clientPalette.setColor(QPalette::Window, lightYellow);
    client->setPalette(clientPalette);
    client->setAutoFillBackground(true);
    // Children without a font of their own take this one from the client widget. makeButton always
    // sets a font, so buttons that should look the same are handed client->font() explicitly.
    client->setFont(makeFont(QStringLiteral("Times New Roman"), 9.75));
    setCentralWidget(client);
    m_ui.client = client;

    // Siblings stack in creation order, the last on top: first the labels and
    // shapes that the window paints itself, then the drawing layer, then the
    // windowed controls, each group from the bottom of the definition upward.
    m_ui.label2 = makeLabel(client, "Label2", geo::label2, {}, Qt::AlignLeft, blue);
    for (int i = 0; i < 4; ++i) {
        // The named QByteArray keeps the characters alive while makeLabel reads them through
        // constData(). The names run from Label1(0) to Label1(3).
        const QByteArray name = "Label1(" + QByteArray::number(i) + ")";
        const QColor background = i == 0 ? systemcolors::buttonHighlight() : systemcolors::windowBackground();
        m_ui.label1[i] = makeLabel(client, name.constData(), geo::label1[i], {}, Qt::AlignHCenter, background,
            systemcolors::windowText());
        m_ui.label1[i]->setFrameStyle(QFrame::Box | QFrame::Plain);
    }
    // The tips follow biorhythm::readOutOrder from top to bottom: physical, emotional,
    // intellectual, intuitive. The chart prints its values by that order, so a change there needs
    // the same change here.
    m_ui.label1[0]->setToolTip(QStringLiteral("Числовое значение  физического цикла."));
    m_ui.label1[1]->setToolTip(QStringLiteral("Числовое значение эмоционального цикла."));
    m_ui.label1[2]->setToolTip(QStringLiteral("Числовое значение  интеллектуального цикла."));
    m_ui.label1[3]->setToolTip(QStringLiteral("Числовое значение интутивного цикла."));
    m_ui.label3 = makeLabel(client, "Label3", geo::label3,
        QStringLiteral("Введите дату рождения в формате ДД.ММ. ГГГГ"), Qt::AlignHCenter, lightBlue,
        paleYellow);
    m_ui.label3->setFont(makeFont(QStringLiteral("Times New Roman"), 9));
    m_ui.label9 = makeLabel(client, "Label9", geo::label9, {}, Qt::AlignHCenter, systemcolors::buttonFace());
    m_ui.label10 = makeLabel(client, "Label10", geo::label10, QStringLiteral("Количество прожитых"),
        Qt::AlignHCenter, systemcolors::buttonFace());
    // No background is passed, so the blue of Label2, created earlier and therefore beneath, shows
    // behind the white text.
    m_ui.label11 = makeLabel(
        client, "Label11", geo::label11, QStringLiteral("Ваш   календарь"), Qt::AlignHCenter, {}, white);
    m_ui.label11->setFont(makeFont(QStringLiteral("Times New Roman"), 11.25, false, false, true));
    m_ui.sprav = makeFrameShape(client, "sprav", geo::sprav);
    m_ui.infform1 = makeFrameShape(client, "infform1", geo::infform1);

    // The surface spans the whole client area because the chart writes its values over the Label1
    // boxes as well as drawing its curves. Controls created after it lie above it and so still
    // receive the mouse.
    m_ui.surface = new DrawingSurface(client);
    m_ui.surface->setObjectName(QStringLiteral("surface"));
    m_ui.surface->setGeometry(client->rect());

    m_ui.combo1 = place(new QComboBox(client), "Combo1", geo::combo1);
    m_ui.combo2 = place(new QComboBox(client), "Combo2", geo::combo2);
    m_ui.combo3 = place(new QComboBox(client), "Combo3", geo::combo3);
    for (QComboBox *combo : {m_ui.combo1, m_ui.combo2, m_ui.combo3}) {
        // Editing has to be switched on first: the completer belongs to the list's line edit, and
        // without one the setCompleter call below would do nothing. The tools read currentText(),
        // so a typed year or day counts as much as a listed one.
        combo->setEditable(true);
        // Without this, Enter would add the typed text to the list. BirthDateLists takes the month
        // from the position in its list (position 2 is month 3), so an extra entry there could
        // stand for a month that does not exist.
        combo->setInsertPolicy(QComboBox::NoInsert);
        // The lists keep what the visitor types: no completion to a listed entry.
        combo->setCompleter(nullptr);
        combo->setFont(msSans(8.25));
        combo->setMaxVisibleItems(8);
    }
    // The lists stand 240 twips apart and are 315 high: each lower one covers the
    // foot of the one above.
    m_ui.combo2->raise();
    m_ui.combo3->raise();

    m_ui.command1 = makeButton(client, "Command1", geo::command1, QStringLiteral("Рассчитать биотритмы"),
        green, makeFont(QStringLiteral("Times New Roman"), 8.25, true));
    m_ui.command1->setToolTip(QStringLiteral("Жмите сюда для рассчёта  биоритмов"));
    m_ui.command2 = makeButton(
        client, "Command2", geo::command2, QStringLiteral("Выход "), lightBlue, msSans(8.25, true));
    m_ui.command5 = makeButton(client, "Command5", geo::command5, QStringLiteral("Сброс данных"), lightOrange,
        makeFont(QStringLiteral("Times New Roman"), 9.75, true));
    m_ui.command5->setToolTip(QStringLiteral("Жмите сюда для сброса рассчётов"));

    m_ui.text1 = makeTextBox(
        client, "Text1", geo::text1, QStringLiteral("Введите дату рождения"), Qt::AlignHCenter, paleYellow);

    m_ui.frame1 = place(new FrameBox(QStringLiteral("Значение периодов"), client), "Frame1", geo::frame1);
    m_ui.frame1->setColors(blue, systemcolors::windowBackground());
    // The four captions carry the colours of their curves, in the order of the read-outs. The
    // values are written out again here, so a new curve colour in biorhythm does not change them.
    m_ui.text2 = makeTextBox(
        m_ui.frame1, "Text2", geo::text2, QStringLiteral("Физический"), Qt::AlignLeft, {}, QColor(255, 0, 0));
    m_ui.text3 = makeTextBox(m_ui.frame1, "Text3", geo::text3, QStringLiteral("Эмоциональный"), Qt::AlignLeft,
        {}, QColor(0, 255, 0));
    m_ui.text4 = makeTextBox(m_ui.frame1, "Text4", geo::text4, QStringLiteral("Интеллектуальный"),
        Qt::AlignLeft, {}, QColor(0, 0, 255));
    m_ui.text5 = makeTextBox(
        m_ui.frame1, "Text5", geo::text5, QStringLiteral("Интуитивный"), Qt::AlignLeft, {}, QColor(0, 0, 0));

    m_ui.frame2 = place(new FrameBox(QStringLiteral("Сегодня"), client), "Frame2", geo::frame2);
    m_ui.frame2->setColors(blue, systemcolors::windowBackground());
    m_ui.label5 = makeLabel(m_ui.frame2, "Label5", geo::label5, {}, Qt::AlignHCenter, yellow, blue);
    m_ui.label6 = makeLabel(m_ui.frame2, "Label6", geo::label6, {}, Qt::AlignHCenter, yellow, blue);
    m_ui.label7 = makeLabel(m_ui.frame2, "Label7", geo::label7, {}, Qt::AlignHCenter, yellow, blue);
    m_ui.label8 = makeLabel(m_ui.frame2, "Label8", geo::label8, {}, Qt::AlignHCenter, lightPink, blue);

    m_ui.text6 = makeTextBox(client, "Text6", geo::text6, {}, Qt::AlignHCenter, blue, yellow);
    m_ui.text6->setToolTip(QStringLiteral("Текстовое поле для даты рождения."));
    m_ui.text7 = makeTextBox(client, "Text7", geo::text7, {}, Qt::AlignHCenter);
    m_ui.text7->setToolTip(QStringLiteral(
        "Нажав на кнопки  М, Д и Ч   Вы  узнаете количество прожитых  месяцев, дней и часов."));

    m_ui.btnM = makeButton(client, "М", geo::btnM, QStringLiteral("М"), {}, client->font());
    m_ui.btnM->setToolTip(QStringLiteral("Число прожитых  месяцев."));
    m_ui.btnD = place(new QPushButton(QStringLiteral("Д"), client), "Д", geo::btnD);
    m_ui.btnD->setToolTip(QStringLiteral("Число прожитых дней."));
    m_ui.btnCh = place(new QPushButton(QStringLiteral("Ч"), client), "Ч", geo::btnCh);
    m_ui.btnCh->setToolTip(QStringLiteral("Число прожитых часов."));
    m_ui.btnD->setAutoDefault(false);
    m_ui.btnCh->setAutoDefault(false);

    // Frame3: the numerology corner and the date-ahead tool.
    const QString frame3Caption = QStringLiteral("Интересная информация для Вас")
        + QString(56, QLatin1Char(' ')) + QStringLiteral("Узнайте Вашу магическую цифру")
        + QString(9, QLatin1Char(' ')) + QStringLiteral("Шифр даты рождения");
    // One caption string carries three headings, pushed apart by 56 and 9 blanks so that they
    // stand over the date tool, the digit box and the keypad. A different font or a longer heading
    // shifts the ones after it.
    m_ui.frame3 = place(new FrameBox(frame3Caption, client), "Frame3", geo::frame3);
    m_ui.frame3->setColors(blue, white);
    QWidget *f3 = m_ui.frame3;

    m_ui.lblNewDate
        = makeLabel(f3, "lblNewDate", geo::lblNewDate, {}, Qt::AlignLeft, systemcolors::buttonFace());
    m_ui.label13 = makeLabel(
        f3, "Label13", geo::label13, QStringLiteral("дней"), Qt::AlignHCenter, systemcolors::buttonFace());
    m_ui.label12 = makeLabel(f3, "Label12", geo::label12,
        QStringLiteral("Вы хотите узнать дату, которая  будет через"), Qt::AlignLeft,
        systemcolors::buttonFace());
    m_ui.label16 = makeLabel(f3, "Label16", geo::label16, QStringLiteral("год"), Qt::AlignHCenter, yellow);
    m_ui.label15 = makeLabel(f3, "Label15", geo::label15, QStringLiteral("Месяц"), Qt::AlignHCenter, yellow);
    m_ui.label14 = makeLabel(f3, "Label14", geo::label14, QStringLiteral("День"), Qt::AlignHCenter, yellow);

    m_ui.cmdPusk = makeButton(f3, "cmdПуск", geo::cmdPusk, {}, yellow, client->font());
    m_ui.cmdPusk->setPicture(Pictures::icon(QStringLiteral(":/form1/pusk.ico")), QSize(32, 32));
    m_ui.cmdPusk->setToolTip(QStringLiteral("Введите в тектовое поле число  , нажмите и узнайте дату."));
    // The box starts empty, and an empty box counts as 0 days, so a press without input answers
    // with today's date.
    m_ui.txtKD = makeTextBox(f3, "txtKD", geo::txtKD, {});
    m_ui.txtKD->setToolTip(QStringLiteral("Введите количество дней и нажмите на кнопку с пиктограммой"));
    m_ui.text10 = makeTextBox(f3, "Text10", geo::text10, {});
    m_ui.text10->setToolTip(QStringLiteral("Введите год рождения."));
    m_ui.text9 = makeTextBox(f3, "Text9", geo::text9, {});
    m_ui.text9->setToolTip(QStringLiteral("Введите месяц рождения."));
    m_ui.text8 = makeTextBox(f3, "Text8", geo::text8, {});
    m_ui.text8->setToolTip(QStringLiteral("Введите день рождения."));
    m_ui.text11 = makeTextBox(f3, "Text11", geo::text11, {});
    m_ui.chislo = makeButton(f3, "chislo", geo::chislo, QStringLiteral("Ваша цифра"), lightOrange,
        makeFont(QStringLiteral("Times New Roman"), 9.75, true));
    m_ui.chislo->setToolTip(QStringLiteral("Нажмите на кнопку  чтобы узнать Цифру дня рождения."));

    // The digit buttons, a keypad in reading order; the sixth stands on the window itself.
    static const char *const digitNames[10] = {nullptr, "cmd1", "cmd2(3)", "Cmd_3(4)", "cmd4(0)", "cmd5(1)",
        "cmd6(5)", "cmd7", "cmd8(2)", "cmd9(6)"};
    // Both digitNames and m_ui.digit are indexed by the digit itself, which is why the first name
    // is null. The numbers inside the names do not follow one pattern, so the index, not the name,
    // tells which digit a button stands for.
    for (int d = 9; d >= 1; --d) {
        if (d == 6)
            continue;
        // Digit 8 gives column 7 % 3 = 1 and row 7 / 3 = 2, so it stands at 9480, 1080 within
        // Frame3.
        const twips::Rect r{
            geo::digitColumns[(d - 1) % 3], geo::digitRows[(d - 1) / 3], geo::digitWidth, geo::digitHeight};
        m_ui.digit[d] = makeButton(f3, digitNames[d], r, QString::number(d), lightOrange, twCen());
    }

    m_ui.spravka3 = makeButton(client, "spravka3", geo::spravka3, QStringLiteral("Cправка биоритмы"), yellow,
        makeFont(QStringLiteral("MS PGothic"), 8.25, true, true));
    m_ui.spravka3->setPicture(Pictures::icon(QStringLiteral(":/form1/spravka.ico")), QSize(32, 32));
    m_ui.spravka3->setToolTip(QStringLiteral("Нажмите на кнопку, чтобы узнать  немного о биоритмах."));
    m_ui.cmdPrivet = makeButton(
        client, "cmdPrivet", geo::cmdPrivet, QStringLiteral("О проекте"), yellow, msSans(8.25, true, true));
    m_ui.cmdPrivet->setPicture(Pictures::icon(QStringLiteral(":/form1/privet.ico")), QSize(32, 32));
    m_ui.cmdPrivet->setToolTip(
        QStringLiteral("Нажмите на кнопку чтобы узнать  всё о проекте  и зарегистрироваться."));
    // Frame3 is a sibling that covers this spot, so the button must be created after it; created
    // earlier, it would lie hidden beneath the frame.
    m_ui.digit[6] = makeButton(client, digitNames[6], geo::cmd6, QStringLiteral("6"), lightOrange, twCen());

    // Runs only now because it needs all nine buttons, and the sixth is created outside the keypad
    // loop.
    for (int d = 1; d <= 9; ++d) {
        m_ui.digit[d]->setToolTip(
            QStringLiteral("Шифр цифры %1").arg(d) + (d == 7 ? QStringLiteral(" ") : QString()));
    }
}

// Only creates the three actions and stores them in m_ui; nothing is connected here. It has to run
// before ProjectMenu is constructed with the window.
void Form1::buildMenu()
{
    m_ui.mnuBio = menuBar()->addMenu(QStringLiteral("Меню проекта"));
    m_ui.mnuBio->setObjectName(QStringLiteral("mnuBio"));
    m_ui.itmFlagi = m_ui.mnuBio->addAction(QStringLiteral("Игра"));
    m_ui.itmFlagi->setObjectName(QStringLiteral("itmФлаги(2)"));
    m_ui.imtfrm3 = m_ui.mnuBio->addAction(QStringLiteral("Об авторе"));
    m_ui.imtfrm3->setObjectName(QStringLiteral("imtfrm3(2)"));
    m_ui.mnuExit = m_ui.mnuBio->addAction(QStringLiteral("Выход"));
    m_ui.mnuExit->setObjectName(QStringLiteral("mnuExit(1)"));
}

void Form1::setUpTabOrder()
{
    // The sequence is spelled out because the creation order serves the stacking and would send
    // Tab through the window in a different order. The digits do not run in numerical order: 1, 4,
    // 7, 5, 8, 2, 3, 6, 9.
    const QList<QWidget *> order = {m_ui.combo1, m_ui.combo2, m_ui.combo3, m_ui.command1, m_ui.command2,
        m_ui.command5, m_ui.text1, m_ui.text2, m_ui.text3, m_ui.text4, m_ui.text5, m_ui.text6, m_ui.text7,
        m_ui.btnM, m_ui.btnD, m_ui.btnCh, m_ui.txtKD, m_ui.cmdPusk, m_ui.text8, m_ui.text9, m_ui.text10,
        m_ui.chislo, m_ui.text11, m_ui.spravka3, m_ui.cmdPrivet, m_ui.digit[1], m_ui.digit[4], m_ui.digit[7],
        m_ui.digit[5], m_ui.digit[8], m_ui.digit[2], m_ui.digit[3], m_ui.digit[6], m_ui.digit[9]};
    // Strong focus means that Tab and a click both reach the control. It also replaces the lists'
    // default, under which turning the mouse wheel over them would take the focus.
    for (QWidget *w : order)
        w->setFocusPolicy(Qt::StrongFocus);
    // Each call puts the second widget directly behind the first, so the pairs have to run from
    // front to back to form one chain. A new control belongs in the list above, or its place in
    // the chain is left to Qt.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void Form1::fillTodayPanel()
{
    // One reading of today serves the whole panel; it is not refreshed later.
    const QDate today = Clock::today();
    // The locale shapes the month and weekday names; day and year go through QString::number,
    // which gives plain digits without group separators.
    const QLocale locale = AppLocale::get();
    m_ui.label5->setText(QString::number(today.day()));
    m_ui.label6->setText(dates::monthName(today.month(), locale));
    m_ui.label7->setText(QString::number(today.year()));
    m_ui.label8->setText(dates::weekdayName(today, locale));
}

void Form1::closeEvent(QCloseEvent *event)
{
    // Closing the main window ends the program, like its exit button.
    event->accept();
    ProjectMenu::endProgram();
}
