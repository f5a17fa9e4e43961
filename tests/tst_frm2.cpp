// The flag quiz window: its pictures and answer table, the flag pick, the exact
// judgement and the result line, the name prompt and greeting, the push-button
// boxes, the layout, and one state per window.

#include "appfonts.h"
#include "frm2.h"
#include "recordingdialogs.h"
#include "testenvironment.h"

#include "answertable.h"
#include "clock.h"
#include "mainwindowobject.h"
#include "marqueetimers.h"
#include "pushbuttoncheckbox.h"
#include "randomgenerator.h"
#include "shapewidget.h"
#include "twips.h"
#include "windowcaption.h"

#include <QAction>
#include <QApplication>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// A fixed base time, so the flag picks, which are seeded from the clock, don't depend on when the
// tests run.
const QDateTime someMorning(QDate(2024, 3, 15), QTime(10, 0, 0));

// Both verdicts end in a blank because the visitor's name follows directly, then " !". With the
// name "Оля" the line reads "Верно! Вы умница Оля !"; with no name two blanks stand side by side
// before the mark.
const QString wrongText = QStringLiteral("Не верно! Подумайте ещё ");
const QString rightText = QStringLiteral("Верно! Вы умница ");

// One shown quiz window together with the ways the tests drive and read it. It works through the
// real controls, found by object name, so a test takes the same path as a visitor: set the clock,
// press, type, press, read the label. Each Quiz owns its own window, which is destroyed with it.
struct Quiz
{
    Quiz()
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    // Searches all descendants and needs both the object name and the type to match; otherwise the
    // result is null. The names used here are therefore part of what the window must keep.
    template <typename T> T *control(const char *name) const
    {
        return window.findChild<T *>(QString::fromUtf8(name));
    }
    QLineEdit *answerBox() const { return control<QLineEdit>("txtOtv"); }
    QLabel *result() const { return control<QLabel>("lblRezult"); }
    QLabel *display() const { return control<QLabel>("imgRnd"); }
    PushButtonCheckBox *button(const char *name) const { return control<PushButtonCheckBox>(name); }

    void press(const char *name) const { QTest::mouseClick(button(name), Qt::LeftButton); }
    // The index is 1-based, from 1 to AnswerTable::count. Check1 reseeds from the clock when
    // pressed, so the clock must be set before the press for the wanted flag to come up. If no
    // fitting time can be set, the check fails and returns before any press.
    void pickFlag(int index) const
    {
        QVERIFY(testenv::setClockForPick(someMorning, AnswerTable::count, index));
        press("Check1");
    }
    void answer(const QString &text) const { answerBox()->setText(text); }

    Frm2 window;
};

// The expected picture, brought to RGB32. QImage's comparison treats images of different formats
// as unequal, and a GIF doesn't load in the same format as a JPEG or as a label's pixmap, so both
// sides of a comparison are converted first.
QImage pictureOf(int index)
{
    return QImage(AnswerTable::picturePath(index)).convertToFormat(QImage::Format_RGB32);
}

// The part of the greeting that follows the name. It opens with " ! ", so "Здравствуйте " + "Аня"
// + this text starts "Здравствуйте Аня ! Мы рады". The quotation marks inside are pairs of
// apostrophes, not the double-quote character.
QString greetingText()
{
    return QStringLiteral(
        " ! Мы рады приветствовать в приложении к проекту ''Тремалон''. Приложение представляет "
        "собой познавательную игру ''Флажинка''. Автор проекта Пелтунов Зорвек. Руководитель "
        "проекта Тервалин Ормид Сайлович, учитель информатики.");
}

} // namespace

// QTest runs every private slot as a test, except the set-up and clean-up slots and those ending
// in _data, which supply the rows for the slot of the same name. Tests that need a certain time,
// flag or name arrange it themselves, so none builds on what an earlier one left behind.
class TestFrm2 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testenv::setUpApplication(); }
    // Runs after each test function and, for a test with data, after each row.
    void cleanup() { testenv::restore(); }

    void answerTableAndPictures_data();
    void answerTableAndPictures();
    void judgement_data();
    void judgement();
    void judgementBeforeFirstPick();
    void editingAfterJudgementChangesNothing();
    void pickEmptiesAnswerAndResultAndKeepsName();
    void displayTakesPictureSize_data();
    void displayTakesPictureSize();
    void pickReseedsEveryTime();
    void manyPicksCoverAllFlags();
    void namePromptAndGreeting();
    void cancelledPromptEmptiesName();
    void eachPressRunsOnceAndRaises_data();
    void eachPressRunsOnceAndRaises();
    void windowLooks();
    void controlPlaces_data();
    void controlPlaces();
    void focusOrder();
    void backgroundPicture();
    void marqueeAtLoad();
    void windowsKeepTheirOwnState();
};

void TestFrm2::answerTableAndPictures_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");

    // The format is that of the picture's contents, which for JPEG differs from the file
    // extension; width and height are in pixels.
    struct Row
    {
        const char *text;
        const char *format;
        int width;
        int height;
    };
    // The order is the rule being tested: position 0 holds flag 1 and position 31 holds flag 32. A
    // new or moved flag shifts the numbers used elsewhere in these tests, such as 7 for Russia and
    // 13 for Mongolia.
    static const Row rows[32] = {
        {"Греция", "gif", 90, 36},
        {"Болгария", "gif", 80, 54},
        {"Австрия", "gif", 80, 53},
        {"Великобритания", "jpeg", 100, 80},
        {"США", "jpeg", 100, 80},
        {"Финляндия", "jpeg", 100, 80},
        {"Россия", "jpeg", 100, 80},
        {"Канада", "jpeg", 100, 80},
        {"Австралия", "jpeg", 100, 80},
        {"Сербия", "jpeg", 100, 80},
        {"Испания", "jpeg", 100, 80},
        {"Эфиопия", "jpeg", 100, 80},
        {"Монголия", "jpeg", 126, 63},
        {"Южная Корея", "jpeg", 100, 80},
        {"Северная Корея", "jpeg", 100, 80},
        {"Израиль", "jpeg", 100, 80},
        {"Чехия", "jpeg", 100, 80},
        {"Швейцария", "jpeg", 100, 80},
        {"Франция", "jpeg", 100, 80},
        {"Индия", "jpeg", 100, 80},
        {"Китай", "jpeg", 100, 80},
        {"Италия", "jpeg", 100, 80},
        {"Польша", "jpeg", 100, 80},
        {"Румыния", "jpeg", 100, 80},
        {"Вьетнам", "jpeg", 100, 80},
        {"Аргентина", "jpeg", 100, 80},
        {"Черногория", "jpeg", 100, 80},
        {"Бразилия", "jpeg", 100, 80},
        {"Япония", "jpeg", 100, 80},
        {"Турция", "jpeg", 126, 84},
        {"Венгрия", "jpeg", 100, 80},
        {"Германия", "gif", 80, 48},
    };
    for (int i = 0; i < 32; ++i) {
        const Row &r = rows[i];
        // The number leads the row's label, as in "07 Россия", so a failure names the flag by its
        // table index.
        QTest::addRow("%02d %s", i + 1, r.text)
            << i + 1 << QString::fromUtf8(r.text) << QByteArray(r.format) << QSize(r.width, r.height);
    }
}

void TestFrm2::answerTableAndPictures()
{
    QFETCH(int, index);
    QFETCH(QString, expected);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);

    QCOMPARE(AnswerTable::expectedText(index), expected);
    QCOMPARE(AnswerTable::pictureSize(index), size);
    // The reader reports "jpeg" while the files end in "jpg", so the extension is derived and not
    // taken from the format. Index 1 gives ":/frm2/flags/01.gif" and index 7 gives
    // ":/frm2/flags/07.jpg", padded to two digits.
    const QString extension = format == "gif" ? QStringLiteral("gif") : QStringLiteral("jpg");
    QCOMPARE(AnswerTable::picturePath(index),
        QStringLiteral(":/frm2/flags/%1.%2").arg(index, 2, 10, QLatin1Char('0')).arg(extension));

    QImageReader reader(AnswerTable::picturePath(index));
    // Asked before reading, while the image data still lies ahead of the reader. A picture whose
    // contents don't match its row is caught here even if its path is right.
    QCOMPARE(reader.format(), format);
    const QImage picture = reader.read();
    QVERIFY2(!picture.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(picture.size(), size);
}

// The comparison is exact: letter case, blanks at either end and the number of blanks between
// words all count. The first and last table rows are included to catch an index that is off by
// one.
void TestFrm2::judgement_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("right");

    QTest::newRow("Russia, as written") << 7 << QStringLiteral("Россия") << true;
    QTest::newRow("Russia, lower case") << 7 << QStringLiteral("россия") << false;
    QTest::newRow("Russia, capitals") << 7 << QStringLiteral("РОССИЯ") << false;
    QTest::newRow("Russia, blank before") << 7 << QStringLiteral(" Россия") << false;
    QTest::newRow("Russia, blank after") << 7 << QStringLiteral("Россия ") << false;
    QTest::newRow("Russia, empty answer") << 7 << QString() << false;
    QTest::newRow("South Korea, one blank") << 14 << QStringLiteral("Южная Корея") << true;
    QTest::newRow("South Korea, two blanks") << 14 << QStringLiteral("Южная  Корея") << false;
    QTest::newRow("South Korea, lower-case second word") << 14 << QStringLiteral("Южная корея") << false;
    QTest::newRow("South Korea, the other Korea") << 14 << QStringLiteral("Северная Корея") << false;
    QTest::newRow("USA") << 5 << QStringLiteral("США") << true;
    QTest::newRow("Greece, first row") << 1 << QStringLiteral("Греция") << true;
    QTest::newRow("Germany, last row") << 32 << QStringLiteral("Германия") << true;
    QTest::newRow("Germany, Latin letters") << 32 << QStringLiteral("Germany") << false;
}

void TestFrm2::judgement()
{
    QFETCH(int, index);
    QFETCH(QString, answer);
    QFETCH(bool, right);

    Quiz quiz;
    quiz.pickFlag(index);
    // Confirms that the clock really produced the wanted flag, so a failure further down concerns
    // the judgement and not the pick.
    QCOMPARE(quiz.window.quiz().pickedIndex(), index);
    QCOMPARE(quiz.display()->pixmap().toImage().convertToFormat(QImage::Format_RGB32), pictureOf(index));

    quiz.answer(answer);
    quiz.press("Check2");
    // No name was entered in this window, so the verdict and " !" meet directly: "Верно! Вы умница
    // !".
    QCOMPARE(quiz.result()->text(), (right ? rightText : wrongText) + QStringLiteral(" !"));
    QCOMPARE(quiz.window.quiz().verdict(), right);
    // The answer is kept exactly as typed; for the row "Russia, blank after" the trailing blank
    // must still be there.
    QCOMPARE(quiz.window.quiz().lastAnswer(), answer);
}

void TestFrm2::judgementBeforeFirstPick()
{
    Quiz quiz;
    quiz.press("Check2");
    // Two blanks before the mark: the verdict's own and the one opening " !".
    QCOMPARE(quiz.result()->text(), QStringLiteral("Не верно! Подумайте ещё  !"));

    // Nothing to judge against yet, so even a table's name reads as wrong.
    quiz.answer(QStringLiteral("Греция"));
    quiz.press("Check2");
    QCOMPARE(quiz.result()->text(), QStringLiteral("Не верно! Подумайте ещё  !"));
    // Zero means that no flag has been picked, since table indices start at 1. Judging doesn't
    // pick one.
    QCOMPARE(quiz.window.quiz().pickedIndex(), 0);
}

void TestFrm2::editingAfterJudgementChangesNothing()
{
    Quiz quiz;
    quiz.pickFlag(7);
    quiz.answer(QStringLiteral("Россия"));
    quiz.press("Check2");
    const QString line = quiz.result()->text();
    QCOMPARE(line, rightText + QStringLiteral(" !"));

    // Setting the text alone must not touch the result line or the verdict; only the press of
    // Check2 below reads the box again. The flag is still number 7, so "Канада" is then judged
    // wrong.
    quiz.answer(QStringLiteral("Канада"));
    QCOMPARE(quiz.result()->text(), line);
    QVERIFY(quiz.window.quiz().verdict());
    quiz.press("Check2");
    QCOMPARE(quiz.result()->text(), wrongText + QStringLiteral(" !"));
}

void TestFrm2::pickEmptiesAnswerAndResultAndKeepsName()
{
    RecordingDialogs dialogs;
    // The queued text answers the next name prompt, here the one opened by Check3.
    dialogs.answers << QStringLiteral("Оля");
    Quiz quiz;
    quiz.press("Check3");
    quiz.pickFlag(8);
    quiz.answer(QStringLiteral("Канада"));
    quiz.press("Check2");
    QCOMPARE(quiz.result()->text(), QStringLiteral("Верно! Вы умница Оля !"));

    quiz.pickFlag(8); // the same flag may come again
    QCOMPARE(quiz.window.quiz().pickedIndex(), 8);
    QVERIFY(quiz.answerBox()->text().isEmpty());
    QVERIFY(quiz.result()->text().isEmpty());
    QCOMPARE(quiz.window.quiz().visitorName(), QStringLiteral("Оля"));
    QVERIFY(quiz.window.quiz().verdict()); // kept until the next judgement
    quiz.press("Check2");
    // The pick emptied the answer box, and an empty answer is wrong for flag 8. The name outlives
    // the pick, so it still appears in the line.
    QCOMPARE(quiz.result()->text(), QStringLiteral("Не верно! Подумайте ещё Оля !"));
}

// The sizes are in twips, 15 to a pixel: Mongolia's 126 x 63 pixels become 126 * 15 = 1890 by 63 *
// 15 = 945. The rows with two picks check that the display both shrinks and grows after an earlier
// flag.
void TestFrm2::displayTakesPictureSize_data()
{
    QTest::addColumn<QList<int>>("picks");
    QTest::addColumn<QSize>("twipsSize");
    QTest::newRow("Mongolia, 126 x 63") << QList<int>{13} << QSize(1890, 945);
    QTest::newRow("Turkey, 126 x 84") << QList<int>{30} << QSize(1890, 1260);
    QTest::newRow("Russia, 100 x 80") << QList<int>{7} << QSize(1500, 1200);
    QTest::newRow("Greece, 90 x 36") << QList<int>{1} << QSize(1350, 540);
    QTest::newRow("Turkey, then smaller Mongolia") << QList<int>{30, 13} << QSize(1890, 945);
    QTest::newRow("Germany, then larger Turkey") << QList<int>{32, 30} << QSize(1890, 1260);
}

void TestFrm2::displayTakesPictureSize()
{
    QFETCH(QList<int>, picks);
    QFETCH(QSize, twipsSize);

    Quiz quiz;
    const QRect start = quiz.display()->geometry();
    // In pixels the display starts at 153 x 105, which is the size of no flag in the table, so
    // each pick has to resize it.
    QCOMPARE(start, twips::Rect({5040, 1320, 2295, 1575}).toPixels());
    QVERIFY(quiz.display()->pixmap().isNull());
    for (int index : picks)
        quiz.pickFlag(index);
    const QRect now = quiz.display()->geometry();
    QCOMPARE(QSize(twips::fromPixels(now.width()), twips::fromPixels(now.height())), twipsSize);
    // Only the size follows the picture; the top-left corner stays where the layout put it.
    QCOMPARE(now.topLeft(), start.topLeft());
    // Label and pixmap have the same size, so the picture is neither cut off nor surrounded by
    // spare space.
    QCOMPARE(quiz.display()->pixmap().size(), now.size());
}

void TestFrm2::pickReseedsEveryTime()
{
    // Reseeded from the same seconds, two picks give the same flag.
    Quiz quiz;
    // The clock stands still between the two presses. Without reseeding, the second press would
    // draw the next number of the running sequence.
    Clock::setFixed(someMorning);
    quiz.press("Check1");
    const int first = quiz.window.quiz().pickedIndex();
    quiz.press("Check1");
    QCOMPARE(quiz.window.quiz().pickedIndex(), first);
}

void TestFrm2::manyPicksCoverAllFlags()
{
    Quiz quiz;
    Clock::setFixed(someMorning);
    std::set<int> seen;
    // Stops as soon as all 32 flags have appeared; the 3000 presses are an upper limit, so a flag
    // that never comes up ends in a failure and not in an endless loop.
    for (int press = 0; press < 3000 && seen.size() < 32; ++press) {
        quiz.press("Check1");
        const int index = quiz.window.quiz().pickedIndex();
        QVERIFY2(index >= 1 && index <= 32, qPrintable(QString::number(index)));
        seen.insert(index);
        // The clock has to move, since the same time would give the same flag again. The steps run
        // from 1000 (press 0) to 1370 (press 10) and then start over, which keeps the seeds from
        // being evenly spaced.
        Clock::advance(1000 + 37 * (press % 11));
    }
    QCOMPARE(seen.size(), std::size_t(32));
}

void TestFrm2::namePromptAndGreeting()
{
    RecordingDialogs dialogs;
    dialogs.answers << QStringLiteral("Аня");
    Quiz quiz;
    quiz.press("Check3");

    QCOMPARE(dialogs.prompts.size(), 1);
    QCOMPARE(dialogs.prompts.at(0).prompt, QStringLiteral("Введите своё имя"));
    QCOMPARE(dialogs.prompts.at(0).title, QStringLiteral("Имя"));
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages.at(0).text, QStringLiteral("Здравствуйте Аня") + greetingText());
    QCOMPARE(dialogs.messages.at(0).style, DialogService::Style::Information);
    // Guards the apostrophe pairs against being turned into double quotes, and the next check
    // keeps the greeting one unbroken line.
    QVERIFY(!dialogs.messages.at(0).text.contains(QLatin1Char('"')));
    QVERIFY(!dialogs.messages.at(0).text.contains(QLatin1Char('\n')));

    quiz.pickFlag(7);
    quiz.answer(QStringLiteral("Россия"));
    quiz.press("Check2");
    QCOMPARE(quiz.result()->text(), QStringLiteral("Верно! Вы умница Аня !"));
}

void TestFrm2::cancelledPromptEmptiesName()
{
    RecordingDialogs dialogs;
    // The first prompt gets a name, the second an empty string, which stands for a cancelled
    // prompt.
    dialogs.answers << QStringLiteral("Аня") << QString();
    Quiz quiz;
    quiz.press("Check3");
    quiz.press("Check3");
    QCOMPARE(dialogs.messages.size(), 2);
    // The greeting still appears after a cancelled prompt. The empty name leaves the blank of
    // "Здравствуйте " next to the one opening " !".
    QCOMPARE(dialogs.messages.at(1).text, QStringLiteral("Здравствуйте ") + greetingText());
    QVERIFY(dialogs.messages.at(1).text.startsWith(QStringLiteral("Здравствуйте  !")));
    // The cancelled prompt replaces the earlier name; it doesn't leave "Аня" in place.
    QVERIFY(quiz.window.quiz().visitorName().isEmpty());
    quiz.press("Check2");
    QCOMPARE(quiz.result()->text(), QStringLiteral("Не верно! Подумайте ещё  !"));
}

void TestFrm2::eachPressRunsOnceAndRaises_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("byKey");
    // Three buttons, each by mouse and by space bar, give six rows.
    for (const char *name : {"Check1", "Check2", "Check3"}) {
        QTest::addRow("%s, mouse", name) << QString::fromLatin1(name) << false;
        QTest::addRow("%s, space bar", name) << QString::fromLatin1(name) << true;
    }
}

void TestFrm2::eachPressRunsOnceAndRaises()
{
    QFETCH(QString, name);
    QFETCH(bool, byKey);
    RecordingDialogs dialogs;
    Quiz quiz;
    auto *button = quiz.window.findChild<PushButtonCheckBox *>(name);
    QVERIFY(button);
    QVERIFY(button->isCheckable());
    QVERIFY(!button->isChecked());
    QSignalSpy actions(button, &PushButtonCheckBox::triggered);
    // Counts every change of the checked state, while the other spy counts the button's action.
    // Two presses must give two actions but four changes.
    QSignalSpy values(button, &QAbstractButton::toggled);

    for (int press = 1; press <= 2; ++press) {
        if (byKey) {
            button->setFocus();
            QTest::keyClick(button, Qt::Key_Space);
        } else {
            QTest::mouseClick(button, Qt::LeftButton);
        }
        // The running count is checked after every press, so an action that fires twice, or is
        // missed because the box stayed ticked, shows up at the press where it happens.
        QCOMPARE(actions.size(), press);
        QVERIFY(!button->isChecked());
        QVERIFY(!button->isDown());
    }
    // Each press ticked the box and the handler cleared it again.
    QCOMPARE(values.size(), 4);
    if (name == QLatin1String("Check3"))
        QCOMPARE(dialogs.prompts.size(), 2);
}

void TestFrm2::windowLooks()
{
    Quiz quiz;
    Frm2 &w = quiz.window;
    QCOMPARE(w.objectName(), QStringLiteral("frm2"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Флаги государств"));
    QCOMPARE(w.size(), QSize(525, 501));
    // Equal minimum and maximum sizes mean the window can't be resized.
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QVERIFY(!w.windowIcon().isNull());
    QImageReader icon(QStringLiteral(":/frm2/icon.ico"));
    QCOMPARE(icon.imageCount(), 9);
    QCOMPARE(w.palette().color(QPalette::Window), QColor(255, 192, 128));
    // Compared with what AppFonts returns for the same name and not with a literal family, so the
    // check holds whatever families that lookup yields.
    QCOMPARE(w.font().families(), AppFonts::font(QStringLiteral("MS Sans Serif")).families());
    QCOMPARE(w.font().pointSizeF(), 8.25);
    QVERIFY(w.font().bold());

    // Placed centred on the screen (the platform may shift a window that is
    // larger than its screen once shown).
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const Frm2 unshown;
    // A tolerance of one pixel, because QRect::center() rounds to whole pixels when a width or
    // height is even.
    QVERIFY(qAbs(unshown.geometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(unshown.geometry().center().y() - screen.center().y()) <= 1);

    QCOMPARE(quiz.control<QLabel>("Label1")->text(), QStringLiteral("Флажинка"));
    QCOMPARE(quiz.control<QLabel>("Label2")->text(), QStringLiteral("Результат"));
    for (const char *name : {"Label1", "Label2"}) {
        const QLabel *label = quiz.control<QLabel>(name);
        // The headings don't fill their background, so what lies behind them shows through.
        QVERIFY(!label->autoFillBackground());
        QCOMPARE(label->font().pointSizeF(), 9.75);
        QVERIFY(label->font().bold());
        QVERIFY(label->alignment() & Qt::AlignHCenter);
    }
    QCOMPARE(quiz.button("Check1")->text(), QStringLiteral("Выбери флаг"));
    QCOMPARE(quiz.button("Check1")->background(), QColor(255, 255, 128));
    QCOMPARE(quiz.button("Check2")->text(), QStringLiteral("Проверь ответ"));
    QCOMPARE(quiz.button("Check2")->background(), QColor(255, 255, 128));
    QCOMPARE(quiz.button("Check2")->font().families(), AppFonts::font(QStringLiteral("Century")).families());
    QCOMPARE(quiz.button("Check2")->font().pointSizeF(), 9.75);
    QCOMPARE(quiz.button("Check3")->text(), QStringLiteral("Анонс и регистрация"));
    QCOMPARE(quiz.button("Check3")->background(), QColor(0, 255, 0));

    QLineEdit *box = quiz.answerBox();
    QVERIFY(box->text().isEmpty());
    // The alignment also holds a vertical part; the mask removes it before the comparison.
    QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QVERIFY(!box->font().bold());
    QCOMPARE(box->toolTip(), QStringLiteral("Введите ответ с заглавной буквы"));

    // The result line is white even while empty.
    QLabel *result = quiz.result();
    QVERIFY(result->text().isEmpty());
    QVERIFY(result->autoFillBackground());
    QCOMPARE(result->palette().color(QPalette::Window), QColor(255, 255, 255));
    QCOMPARE(result->palette().color(QPalette::WindowText), QColor(0, 0, 192));
    // Checks the painted result as well as the palette. The line is still empty, so no letter can
    // cover the pixel at its centre.
    const QImage shot = w.grab().toImage();
    QCOMPARE(shot.pixelColor(result->geometry().center()), QColor(255, 255, 255));

    const auto *oval = quiz.control<ShapeWidget>("Shape3");
    QCOMPARE(oval->kind(), ShapeWidget::Kind::Oval);
    QCOMPARE(oval->fill(), QColor(0, 255, 0));
    QCOMPARE(oval->borderColor(), QColor(255, 255, 255));
    for (const char *name : {"Shape1", "Shape2"}) {
        const auto *shape = quiz.control<ShapeWidget>(name);
        QCOMPARE(shape->kind(), ShapeWidget::Kind::RoundedRectangle);
        QCOMPARE(shape->fill(), QColor(0, 0, 255));
    }

    // The hidden menu entry: no menu bar shows.
    auto *project = w.findChild<QAction *>(QStringLiteral("Проект(1)"));
    QVERIFY(project);
    QVERIFY(!project->isVisible());
    QVERIFY(!project->isEnabled());
    QVERIFY(project->text().isEmpty());
}

void TestFrm2::controlPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twipsRect");
    // The QRect only carries the four twips values to the test; it isn't a pixel rectangle until
    // the test converts it.
    const auto row = [](const char *name, int left, int top, int width, int height) {
        QTest::newRow(name) << QString::fromUtf8(name) << QRect(left, top, width, height);
    };
    row("Label1", 3000, 120, 1695, 495);
    row("Check1", 4920, 240, 2295, 735);
    row("Shape1", 4800, 120, 2535, 975);
    row("imgRnd", 5040, 1320, 2295, 1575);
    row("txtOtv", 4920, 3000, 2415, 615);
    row("Check2", 4920, 3960, 2415, 735);
    row("Shape2", 4800, 3840, 2655, 975);
    row("Label2", 5280, 5040, 1815, 495);
    row("lblRezult", 4800, 5640, 2775, 735);
    row("Check3", 960, 5760, 1575, 615);
    row("Shape3", 720, 5520, 2055, 1095);
}

void TestFrm2::controlPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, twipsRect);
    // The window isn't shown: the layout must be complete once the constructor returns.
    Frm2 window;
    auto *control = window.findChild<QWidget *>(name);
    QVERIFY(control);
    // Being direct children of the window puts all geometries in the same coordinates, and makes
    // the order in the window's child list usable below.
    QCOMPARE(control->parentWidget(), &window);
    const twips::Rect r{twipsRect.left(), twipsRect.top(), twipsRect.width(), twipsRect.height()};
    QCOMPARE(control->geometry(), r.toPixels());
    // The shapes lie below the buttons and the answer box.
    if (name.startsWith(QLatin1String("Shape"))) {
        // Sibling widgets are stacked in child-list order, later ones on top, so a lower index
        // means lying below. A control that wasn't found would have index -1 and fail the
        // comparison.
        const QObjectList children = window.children();
        for (const char *above : {"Check1", "Check2", "Check3", "txtOtv"})
            QVERIFY(children.indexOf(control)
                < children.indexOf(window.findChild<QWidget *>(QLatin1String(above))));
    }
}

void TestFrm2::focusOrder()
{
    Quiz quiz;
    // Window activation arrives through the event loop, so the focus is waited for and not read at
    // once.
    QTRY_COMPARE(QApplication::focusWidget(), quiz.answerBox());
    QStringList order;
    QWidget *w = quiz.answerBox();
    for (int i = 0; i < 4; ++i) {
        order << w->objectName();
        w = w->nextInFocusChain();
        // The focus chain also contains widgets that can't take the focus, such as labels; these
        // are passed over to find the next stop a visitor would reach by Tab.
        while (w->focusPolicy() == Qt::NoFocus || !w->isVisible())
            w = w->nextInFocusChain();
    }
    QCOMPARE(order, QStringList({u"txtOtv"_s, u"Check1"_s, u"Check2"_s, u"Check3"_s}));
    // After four stops the walk is back at the answer box, which shows that no fifth control takes
    // the focus.
    QCOMPARE(w, quiz.answerBox());
}

void TestFrm2::backgroundPicture()
{
    QImageReader reader(QStringLiteral(":/frm2/background.gif"));
    QCOMPARE(reader.format(), QByteArray("gif"));
    const QImage background = reader.read().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(background.size(), QSize(300, 321));

    Quiz quiz;
    const QImage shot = quiz.window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // At its own size in the top-left corner, below the transparent heading; the
    // window's colour just beyond its right and bottom edges.
    const QRect heading = quiz.control<QLabel>("Label1")->geometry();
    // Every fourth pixel in each direction gives 81 rows of 75 points, 6075 in all. The heading
    // covers 225 of them (9 rows of 25), so 5850 are compared.
    int compared = 0;
    for (int y = 0; y < 321; y += 4) {
        for (int x = 0; x < 300; x += 4) {
            if (heading.contains(x, y))
                continue;
            QCOMPARE(shot.pixel(x, y), background.pixel(x, y));
            ++compared;
        }
    }
    // Without this, a heading that covered most of the picture would let the test pass with hardly
    // any pixel checked.
    QVERIFY(compared > 5000);
    // The picture ends at x = 299 and y = 320, so these two points lie just outside it and would
    // show any stretching or tiling.
    QCOMPARE(shot.pixelColor(305, 200), QColor(255, 192, 128));
    QCOMPARE(shot.pixelColor(150, 330), QColor(255, 192, 128));
}

void TestFrm2::marqueeAtLoad()
{
    // A plain widget plays the main window, whose title the marquee writes to. The spy is attached
    // after the first title is set, so that one isn't counted.
    auto main = std::make_unique<QWidget>();
    main->setWindowTitle(QStringLiteral("Тремалон"));
    MainWindowObject::set(main.get());
    QSignalSpy captions(main.get(), &QWidget::windowTitleChanged);

    Frm2 window;
    const TitleMarquee &marquee = window.marqueeTimers().marquee();
    QCOMPARE(marquee.text(), QStringLiteral("Zorvek - Игра Флажинка"));
    QCOMPARE(marquee.length(), 22);
    // Both counters are read before the event loop runs again, so no timer tick can have moved
    // them yet.
    QCOMPARE(marquee.typingCounter(), 0);
    QCOMPARE(marquee.blinkCounter(), 0);
    auto *timer1 = window.findChild<QTimer *>(QStringLiteral("Timer1"));
    auto *timer2 = window.findChild<QTimer *>(QStringLiteral("Timer2"));
    QVERIFY(timer1 && timer1->isActive());
    QCOMPARE(timer1->interval(), 80);
    // Only the first timer runs at load; the second exists, with its interval set, but waits.
    QVERIFY(timer2 && !timer2->isActive());
    QCOMPARE(timer2->interval(), 100);

    // The first caption written is the empty one, then the text grows.
    QTRY_VERIFY_WITH_TIMEOUT(captions.size() >= 3, 10000);
    // An empty caption goes through platformTitle() before it is written, so it is compared in
    // that form and not with an empty string.
    QCOMPARE(captions.at(0).at(0).toString(), windowcaption::platformTitle(QString()));
    QCOMPARE(captions.at(1).at(0).toString(), QStringLiteral("Z"));
    QCOMPARE(captions.at(2).at(0).toString(), QStringLiteral("Zo"));
    // The widget is deleted at the end of this function, so its registration as main window is
    // withdrawn first.
    MainWindowObject::set(nullptr);
}

void TestFrm2::windowsKeepTheirOwnState()
{
    RecordingDialogs dialogs;
    // The names are handed out in the order of the prompts: the first window gets "Маша", the
    // second "Петя".
    dialogs.answers << QStringLiteral("Маша") << QStringLiteral("Петя");
    Quiz first;
    Quiz second;
    first.press("Check3");
    second.press("Check3");
    // The steps of the two windows alternate, so state shared between them would be overwritten by
    // the second before the first is judged. The same answer is right for flag 7 and wrong for
    // flag 21.
    first.pickFlag(7);
    second.pickFlag(21);
    first.answer(QStringLiteral("Россия"));
    second.answer(QStringLiteral("Россия"));
    first.press("Check2");
    second.press("Check2");

    QCOMPARE(first.result()->text(), QStringLiteral("Верно! Вы умница Маша !"));
    QCOMPARE(second.result()->text(), QStringLiteral("Не верно! Подумайте ещё Петя !"));
    QCOMPARE(first.window.quiz().pickedIndex(), 7);
    QCOMPARE(second.window.quiz().pickedIndex(), 21);
    QCOMPARE(first.display()->pixmap().toImage().convertToFormat(QImage::Format_RGB32), pictureOf(7));
    QCOMPARE(second.display()->pixmap().toImage().convertToFormat(QImage::Format_RGB32), pictureOf(21));
}

// Supplies main(), which creates the application object and runs the test class. The moc include
// after it is needed because a class with Q_OBJECT is declared in a source file and not in a
// header.
QTEST_MAIN(TestFrm2)
#include "tst_frm2.moc"
