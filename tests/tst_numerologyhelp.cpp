// The numerology corner's digit buttons, the greeting "О проекте" and the
// biorhythm help, with the visitor's name they share.

#include "form1.h"
#include "greetinghelptool.h"
#include "longtexts.h"
#include "recordingdialogs.h"
#include "testenvironment.h"

#include "graphicalbutton.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

using Style = DialogService::Style;

class TestNumerologyHelp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testenv::setUpApplication(); }
    void init() { testenv::setNow(QDateTime(QDate(2024, 3, 15), QTime(10, 0))); }
    void cleanup() { testenv::restore(); }

    void digitBoxes_data();
    void digitBoxes();
    void digitBoxWithoutName();
    void greeting_data();
    void greeting();
    void greetingText();
    void nameReachesLaterBoxesAndCancelEmptiesIt();
    void helpBeforeAnyGreeting();
    void helpShowsFiveBoxesFromButtonAndEscape_data();
    void helpShowsFiveBoxesFromButtonAndEscape();
    void helpWithRealDialogsClosedByEscape();
};

namespace {

const QString hello = QStringLiteral("Здравствуйте ");

// Gives the visitor's name through the greeting, as the visitor does.
void giveName(Form1 &form, RecordingDialogs &dialogs, const QString &name)
{
    dialogs.answers = QStringList{name};
    form.controls().cmdPrivet->click();
    dialogs.messages.clear();
    dialogs.prompts.clear();
}

} // namespace

void TestNumerologyHelp::digitBoxes_data()
{
    QTest::addColumn<int>("digit");
    for (int d = 1; d <= 9; ++d)
        QTest::addRow("digit %d", d) << d;
}

void TestNumerologyHelp::digitBoxes()
{
    QFETCH(int, digit);

    RecordingDialogs dialogs;
    Form1 form;
    giveName(form, dialogs, QStringLiteral("Анна"));

    GraphicalButton *button = form.controls().digit[digit];
    QCOMPARE(button->text(), QString::number(digit));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(dialogs.messages.size(), 1);
    const QString text = longtexts::numerology(digit);
    QVERIFY(text.startsWith(QStringLiteral(" !")));
    QCOMPARE(dialogs.messages[0].text, hello + QStringLiteral("Анна") + text);
    QCOMPARE(dialogs.messages[0].style, Style::Information);

    // Each digit has its own text.
    for (int other = 1; other <= 9; ++other) {
        if (other != digit)
            QVERIFY2(longtexts::numerology(other) != text, qPrintable(QString::number(other)));
    }

    // The same button shows the same box again.
    button->click();
    QCOMPARE(dialogs.messages.size(), 2);
    QCOMPARE(dialogs.messages[1].text, dialogs.messages[0].text);
}

void TestNumerologyHelp::digitBoxWithoutName()
{
    RecordingDialogs dialogs;
    Form1 form;
    form.controls().digit[6]->click();
    QCOMPARE(dialogs.messages.size(), 1);
    // Two blanks before the exclamation mark: the greeting's own and the text's.
    QVERIFY(dialogs.messages[0].text.startsWith(QStringLiteral("Здравствуйте  !")));
    QCOMPARE(dialogs.messages[0].text, hello + longtexts::numerology(6));
}

void TestNumerologyHelp::greeting_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("name");

    QTest::newRow("a name") << QStringList{u"Анна"_s} << u"Анна"_s;
    QTest::newRow("kept untrimmed") << QStringList{u"  Анна Петровна "_s} << u"  Анна Петровна "_s;
    QTest::newRow("cancelled") << QStringList{} << "";
}

void TestNumerologyHelp::greeting()
{
    QFETCH(QStringList, answers);
    QFETCH(QString, name);

    RecordingDialogs dialogs;
    dialogs.answers = answers;
    Form1 form;
    QTest::mouseClick(form.controls().cmdPrivet, Qt::LeftButton);

    QCOMPARE(dialogs.prompts.size(), 1);
    QCOMPARE(dialogs.prompts[0].prompt, QStringLiteral("Введите своё имя"));
    QCOMPARE(dialogs.prompts[0].title, QStringLiteral("Имя"));
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].text, hello + name + GreetingHelpTool::projectGreeting());
    QCOMPARE(dialogs.messages[0].style, Style::Information);

    // The name as stored shows in a digit box afterwards.
    form.controls().digit[1]->click();
    QCOMPARE(dialogs.messages[1].text, hello + name + longtexts::numerology(1));
}

void TestNumerologyHelp::greetingText()
{
    const QString greeting = GreetingHelpTool::projectGreeting();
    QCOMPARE(greeting.size(), 195);
    QVERIFY(greeting.startsWith(
        QStringLiteral(" ! Мы рады приветствовать Вас в нашем проекте ''Тремалон''!  Автор")));
    QVERIFY(greeting.contains(QStringLiteral("Пелтунов Зорвек, учащийся 7 класса.")));
    QVERIFY(greeting.endsWith(QStringLiteral("Сайлович, учитель информатики  и математики.")));
    QVERIFY(!greeting.contains(QLatin1Char('"')));

    QCOMPARE(GreetingHelpTool::helpPrefix().size(), 24);
    QVERIFY(GreetingHelpTool::helpPrefix().startsWith(
        QString(8, QLatin1Char(' ')) + QStringLiteral("Уважаемый")));
}

void TestNumerologyHelp::nameReachesLaterBoxesAndCancelEmptiesIt()
{
    RecordingDialogs dialogs;
    Form1 form;
    const Form1::Controls &ui = form.controls();

    giveName(form, dialogs, QStringLiteral("Олег"));
    ui.digit[9]->click();
    ui.spravka3->click();
    QCOMPARE(dialogs.messages[0].text, hello + QStringLiteral("Олег") + longtexts::numerology(9));
    QCOMPARE(dialogs.messages[1].text,
        GreetingHelpTool::helpPrefix() + QStringLiteral("Олег") + longtexts::help(1));

    // A later answer replaces the name, a cancelled prompt empties it.
    giveName(form, dialogs, QStringLiteral("Ира"));
    ui.digit[3]->click();
    QCOMPARE(dialogs.messages[0].text, hello + QStringLiteral("Ира") + longtexts::numerology(3));
    giveName(form, dialogs, QString());
    ui.digit[3]->click();
    ui.spravka3->click();
    QCOMPARE(dialogs.messages[0].text, hello + longtexts::numerology(3));
    QCOMPARE(dialogs.messages[1].text, GreetingHelpTool::helpPrefix() + longtexts::help(1));

    // Clearing the drawing leaves the name alone.
    giveName(form, dialogs, QStringLiteral("Олег"));
    ui.command5->click();
    ui.digit[5]->click();
    QCOMPARE(dialogs.messages.last().text, hello + QStringLiteral("Олег") + longtexts::numerology(5));
}

void TestNumerologyHelp::helpBeforeAnyGreeting()
{
    RecordingDialogs dialogs;
    Form1 form;
    form.controls().spravka3->click();
    QVERIFY(!dialogs.messages.isEmpty());
    // Eight blanks, the address, two blanks before "!", then seven blanks.
    const QString expectedStart
        = QString(8, QLatin1Char(' ')) + QStringLiteral("Уважаемый гость  !") + QString(7, QLatin1Char(' '));
    const QString first = dialogs.messages[0].text;
    QVERIFY2(first.startsWith(expectedStart), qPrintable(first.left(40)));
    QVERIFY(first.at(expectedStart.size()) != QLatin1Char(' '));
}

void TestNumerologyHelp::helpShowsFiveBoxesFromButtonAndEscape_data()
{
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("button") << false;
    QTest::newRow("Escape") << true;
}

void TestNumerologyHelp::helpShowsFiveBoxesFromButtonAndEscape()
{
    QFETCH(bool, byEscape);

    RecordingDialogs dialogs;
    Form1 form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    giveName(form, dialogs, QStringLiteral("Анна"));

    if (byEscape)
        QTest::keyClick(&form, Qt::Key_Escape);
    else
        QTest::mouseClick(form.controls().spravka3, Qt::LeftButton);

    QCOMPARE(dialogs.messages.size(), 5);
    QCOMPARE(dialogs.messages[0].text,
        GreetingHelpTool::helpPrefix() + QStringLiteral("Анна") + longtexts::help(1));
    QCOMPARE(dialogs.messages[0].style, Style::Information);
    for (int page = 2; page <= 5; ++page) {
        QCOMPARE(dialogs.messages[page - 1].text, longtexts::help(page));
        QCOMPARE(dialogs.messages[page - 1].style, Style::Plain);
    }
    QVERIFY(dialogs.prompts.isEmpty());
}

void TestNumerologyHelp::helpWithRealDialogsClosedByEscape()
{
    // Escape in an open help box closes that box alone; the next one follows,
    // and the help never starts over while its boxes are open.
    Form1 form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    QList<QMessageBox::Icon> icons;
    QStringList texts;
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || icons.size() > 10)
            return;
        icons << box->icon();
        texts << box->text();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    closer.start(20);
    QTest::keyClick(&form, Qt::Key_Escape);
    closer.stop();

    QCOMPARE(icons,
        (QList<QMessageBox::Icon>{QMessageBox::Information, QMessageBox::NoIcon, QMessageBox::NoIcon,
            QMessageBox::NoIcon, QMessageBox::NoIcon}));
    QCOMPARE(texts.last(), longtexts::help(5));
}

QTEST_MAIN(TestNumerologyHelp)
#include "tst_numerologyhelp.moc"
