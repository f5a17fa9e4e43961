// The program's start-up: Qt's own dialog buttons in the locale's language, seen
// on the real Qt dialogs that the dialog service shows; the design's fonts on the
// faces installed with the program.

#include "appfonts.h"
#include "applicationsetup.h"
#include "applocale.h"
#include "dialogservice.h"
#include "testenvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QProxyStyle>
#include <QTest>
#include <QTimer>

namespace {

// The texts of the buttons of the modal dialog that opens next, then closes it.
// Reads them while the dialog runs its own event loop, as the visitor sees it.
class ButtonReader : public QObject
{
public:
    ButtonReader() { QTimer::singleShot(0, this, &ButtonReader::read); }

    QStringList texts;

private:
    void read()
    {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog) {
            QTimer::singleShot(10, this, &ButtonReader::read);
            return;
        }
        const auto *box = dialog->findChild<QDialogButtonBox *>();
        for (QAbstractButton *button : box ? box->buttons() : QList<QAbstractButton *>())
            texts << button->text();
        texts.sort();
        dialog->close();
    }
};

const QLocale c = QLocale::c();
const QLocale russian(QLocale::Russian, QLocale::Russia);
const QLocale english(QLocale::English, QLocale::UnitedStates);

} // namespace

class TestApplicationSetup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testenv::setUpApplication(); }
    void cleanup()
    {
        // Back to the tests' own start-up: Russian, Qt's texts included.
        ApplicationSetup::apply(QLocale::c());
        testenv::restore();
    }

    void startsAsTheProgram_data();
    void startsAsTheProgram();
    void qtTextsFollowTheLocale_data();
    void qtTextsFollowTheLocale();
    void dialogButtonsOnScreen_data();
    void dialogButtonsOnScreen();
    void fontsAskForTheInstalledFace_data();
    void fontsAskForTheInstalledFace();
    void otherFontsKeepTheirName();
    void facePicked_data();
    void facePicked();
};

void TestApplicationSetup::startsAsTheProgram_data()
{
    QTest::addColumn<QLocale>("system");
    QTest::addColumn<QLocale>("expected");
    QTest::newRow("no locale chosen: Russian") << c << russian;
    QTest::newRow("Russian system") << russian << russian;
    QTest::newRow("English system") << english << english;
}

void TestApplicationSetup::startsAsTheProgram()
{
    QFETCH(QLocale, system);
    QFETCH(QLocale, expected);
    ApplicationSetup::apply(system);
    QCOMPARE(AppLocale::get(), expected);
    QCOMPARE(QLocale(), expected);
    QCOMPARE(QApplication::applicationName(), QStringLiteral("Тремалон"));
    const auto *style = qobject_cast<QProxyStyle *>(QApplication::style());
    QVERIFY(style);
    QCOMPARE(style->baseStyle()->name(), QStringLiteral("fusion"));
}

void TestApplicationSetup::qtTextsFollowTheLocale_data()
{
    QTest::addColumn<QLocale>("system");
    QTest::addColumn<QString>("ok");
    QTest::addColumn<QString>("cancel");
    // Qt's Russian translation keeps "OK" as it is.
    QTest::newRow("no locale chosen: Russian") << c << QStringLiteral("OK") << QStringLiteral("Отмена");
    QTest::newRow("Russian system") << russian << QStringLiteral("OK") << QStringLiteral("Отмена");
    QTest::newRow("English system") << english << QStringLiteral("OK") << QStringLiteral("Cancel");
}

void TestApplicationSetup::qtTextsFollowTheLocale()
{
    QFETCH(QLocale, system);
    QFETCH(QString, ok);
    QFETCH(QString, cancel);
    // Russian first, so that the English row shows the earlier texts are replaced.
    ApplicationSetup::apply(russian);
    ApplicationSetup::apply(system);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "OK"), ok);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
}

void TestApplicationSetup::dialogButtonsOnScreen_data()
{
    QTest::addColumn<QLocale>("system");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("no locale chosen") << c << QStringList{QStringLiteral("OK"), QStringLiteral("Отмена")};
    QTest::newRow("Russian system") << russian << QStringList{QStringLiteral("OK"), QStringLiteral("Отмена")};
    QTest::newRow("English system") << english << QStringList{QStringLiteral("Cancel"), QStringLiteral("OK")};
}

// The name prompt, the one Qt dialog with more than "OK" (which Qt's Russian
// keeps as it is, so the message boxes read the same in both languages).
void TestApplicationSetup::dialogButtonsOnScreen()
{
    QFETCH(QLocale, system);
    QFETCH(QStringList, expected);
    ApplicationSetup::apply(system);
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    ButtonReader reader;
    // The Qt dialogs: no recorder is installed.
    DialogService::instance().input(QStringLiteral("Как Вас зовут?"), QStringLiteral("Тремалон"));
    expected.sort();
    QCOMPARE(reader.texts, expected);
}

void TestApplicationSetup::fontsAskForTheInstalledFace_data()
{
    QTest::addColumn<QString>("design");
    QTest::addColumn<QString>("face");
    QTest::newRow("Times New Roman") << QStringLiteral("Times New Roman")
                                     << QStringLiteral("Liberation Serif");
    QTest::newRow("MS Sans Serif") << QStringLiteral("MS Sans Serif") << QStringLiteral("Liberation Sans");
    QTest::newRow("MS PGothic") << QStringLiteral("MS PGothic") << QStringLiteral("Liberation Sans Narrow");
    QTest::newRow("Tw Cen MT Condensed")
        << QStringLiteral("Tw Cen MT Condensed") << QStringLiteral("Liberation Sans Narrow");
    QTest::newRow("Century, made by two foundries") << QStringLiteral("Century") << QStringLiteral("C059");
}

// The face asked for is the one the design name alone is drawn in, so the
// windows look as they would if Qt substituted the name itself.
void TestApplicationSetup::fontsAskForTheInstalledFace()
{
    QFETCH(QString, design);
    QFETCH(QString, face);
    const QFont font = AppFonts::font(design);
    QCOMPARE(font.families(), QStringList{face});
    // Qt adds the foundry to the name of a family that several foundries make.
    const QString drawn = QFontInfo(font).family();
    QVERIFY2(drawn == face || drawn.startsWith(face + QStringLiteral(" [")), qPrintable(drawn));
    QCOMPARE(QFontInfo(QFont(design)).family(), drawn);
}

void TestApplicationSetup::otherFontsKeepTheirName()
{
    QCOMPARE(AppFonts::font(QStringLiteral("Arial")).families(), QStringList{QStringLiteral("Arial")});
}

void TestApplicationSetup::facePicked_data()
{
    QTest::addColumn<QString>("design");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("face");
    const QString sans = QStringLiteral("MS Sans Serif");
    QTest::newRow("first substitute")
        << sans << QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")}
        << QStringLiteral("Liberation Sans");
    QTest::newRow("only the second") << sans << QStringList{QStringLiteral("DejaVu Sans")}
                                     << QStringLiteral("DejaVu Sans");
    QTest::newRow("name of another family that begins alike")
        << sans << QStringList{QStringLiteral("Liberation Sans Narrow")} << QString();
    QTest::newRow("with its foundry")
        << QStringLiteral("Century")
        << QStringList{QStringLiteral("C059 [UKWN]"), QStringLiteral("C059 [urw]")} << QStringLiteral("C059");
    QTest::newRow("none installed") << sans << QStringList() << QString();
    QTest::newRow("not a design name")
        << QStringLiteral("Arial") << QStringList{QStringLiteral("Arial")} << QString();
}

void TestApplicationSetup::facePicked()
{
    QFETCH(QString, design);
    QFETCH(QStringList, installed);
    QFETCH(QString, face);
    QCOMPARE(AppFonts::pick(design, installed), face);
}

QTEST_MAIN(TestApplicationSetup)
#include "tst_applicationsetup.moc"
