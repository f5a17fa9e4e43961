// The program's start-up: Qt's own dialog buttons in the locale's language, seen
// on the real Qt dialogs that the dialog service shows; the design's fonts on the
// faces installed with the program, and on other machines' fonts (the start-up
// run as a process of its own under fontconfig set-ups in fixtures/); a word on
// standard error for each font or translation the program lacks.

#include "appfonts.h"
#include "applicationsetup.h"
#include "applocale.h"
#include "dialogservice.h"
#include "testenvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QHash>
#include <QLibraryInfo>
#include <QProcess>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QTemporaryDir>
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

// The start-up locales and the texts of Qt's own buttons under each.
void addButtonTextRows()
{
    QTest::addColumn<QLocale>("system");
    QTest::addColumn<QString>("ok");
    QTest::addColumn<QString>("cancel");
    // Qt's Russian translation keeps "OK" as it is.
    QTest::newRow("no locale chosen: Russian") << c << QStringLiteral("OK") << QStringLiteral("Отмена");
    QTest::newRow("Russian system") << russian << QStringLiteral("OK") << QStringLiteral("Отмена");
    QTest::newRow("English system") << english << QStringLiteral("OK") << QStringLiteral("Cancel");
}

const QStringList designFonts{QStringLiteral("Times New Roman"), QStringLiteral("MS Sans Serif"),
    QStringLiteral("MS PGothic"), QStringLiteral("Tw Cen MT Condensed"), QStringLiteral("Century")};

QString missingFont(const QString &design, const QString &face, const QString &package)
{
    return QStringLiteral(
        "Тремалон: no font is installed for the texts in \"%1\", so they may be cut or show as "
        "boxes; install %2 (Debian package %3).")
        .arg(design, face, package);
}

// The warnings for a machine with no fonts at all, in the order they are written.
const QStringList allFontsMissing{
    missingFont(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
        QStringLiteral("fonts-liberation")),
    missingFont(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
        QStringLiteral("fonts-liberation")),
    missingFont(QStringLiteral("MS PGothic"), QStringLiteral("Liberation Sans Narrow"),
        QStringLiteral("fonts-liberation")),
    missingFont(QStringLiteral("Tw Cen MT Condensed"), QStringLiteral("Liberation Sans Narrow"),
        QStringLiteral("fonts-liberation")),
    missingFont(QStringLiteral("Century"), QStringLiteral("C059"), QStringLiteral("fonts-urw-base35")),
};

QString standIn(const QString &design, const QString &face, const QString &package, const QString &drawnIn)
{
    return QStringLiteral("Тремалон: %2 is not installed, so the texts in \"%1\" are drawn in %4 instead "
                          "and may look a little different; install %2 (Debian package %3) for the "
                          "look they are laid out for.")
        .arg(design, face, package, drawnIn);
}

// The warnings for a machine with DejaVu's fonts alone: its condensed faces
// (fonts-dejavu-extra), or its book faces only.
QStringList dejaVuStandsIn(bool condensed)
{
    const QString serif
        = condensed ? QStringLiteral("DejaVu Serif Condensed") : QStringLiteral("DejaVu Serif");
    const QString sans = condensed ? QStringLiteral("DejaVu Sans Condensed") : QStringLiteral("DejaVu Sans");
    const QString liberation = QStringLiteral("fonts-liberation");
    return {
        standIn(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"), liberation, serif),
        standIn(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), liberation, sans),
        standIn(QStringLiteral("MS PGothic"), QStringLiteral("Liberation Sans Narrow"), liberation, sans),
        standIn(QStringLiteral("Tw Cen MT Condensed"), QStringLiteral("Liberation Sans Narrow"), liberation,
            sans),
        standIn(QStringLiteral("Century"), QStringLiteral("C059"), QStringLiteral("fonts-urw-base35"), serif),
    };
}

// What the start-up helper reports under a fixture's fonts (the machine's own
// for an empty name): the program's warnings, and for each design font the kind
// of face it asks for, the family drawn and the width of a caption in it.
struct StartUp
{
    QStringList warnings;
    QHash<QString, QStringList> fonts;
};

const StartUp &startUp(const QString &fixture)
{
    static QHash<QString, StartUp> runs;
    if (const auto it = runs.constFind(fixture); it != runs.cend())
        return *it;
    QTemporaryDir cache;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("FONTCONFIG_FILE"));
    if (!fixture.isEmpty()) {
        // The fixtures keep fontconfig's cache under XDG_CACHE_HOME: a folder of this run's own.
        environment.insert(QStringLiteral("FONTCONFIG_FILE"), QStringLiteral(FONT_FIXTURES "/") + fixture);
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), cache.path());
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(STARTUP_FONTS), designFonts);
    StartUp &run = runs[fixture];
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return run;
    for (const QString &line : QString::fromUtf8(process.readAllStandardError()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("Тремалон:")))
            run.warnings << line;
    }
    for (const QString &line : QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() == 4)
            run.fonts.insert(fields.takeFirst(), fields);
    }
    return run;
}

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
    void missingQtTranslationIsReported_data();
    void missingQtTranslationIsReported();
    void fontsAskForTheInstalledFace_data();
    void fontsAskForTheInstalledFace();
    void otherFontsKeepTheirName();
    void facePicked_data();
    void facePicked();
    void missingFacesAreReported_data();
    void missingFacesAreReported();
    void startUpReportsMissingFonts_data();
    void startUpReportsMissingFonts();
    void dejaVuStandsInAtTheLaidOutWidth_data();
    void dejaVuStandsInAtTheLaidOutWidth();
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
    addButtonTextRows();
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
    addButtonTextRows();
}

// The name prompt, the one Qt dialog with more than "OK" (which Qt's Russian
// keeps as it is, so the message boxes read the same in both languages).
void TestApplicationSetup::dialogButtonsOnScreen()
{
    QFETCH(QLocale, system);
    QFETCH(QString, ok);
    QFETCH(QString, cancel);
    ApplicationSetup::apply(system);
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    ButtonReader reader;
    // The Qt dialogs: no recorder is installed.
    DialogService::instance().input(QStringLiteral("Как Вас зовут?"), QStringLiteral("Тремалон"));
    QStringList expected{ok, cancel};
    expected.sort();
    QCOMPARE(reader.texts, expected);
}

void TestApplicationSetup::missingQtTranslationIsReported_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("warning");
    const QString russianMissing = QStringLiteral("Тремалон: Qt's Russian translation is not installed, so "
                                                  "the dialogs' buttons stay in English; install "
                                                  "the Debian package qt6-translations-l10n.");
    QTest::newRow("Russian missing: named with its package") << russian << false << russianMissing;
    QTest::newRow("Russian installed: nothing") << russian << true << QString();
    QTest::newRow("English is Qt's own: nothing") << english << false << QString();
    QTest::newRow("a language Qt does not translate: nothing")
        << QLocale(QLocale::Swahili, QLocale::Kenya) << false << QString();
    QTest::newRow("Brazilian Portuguese missing")
        << QLocale(QLocale::Portuguese, QLocale::Brazil) << false
        << QString(russianMissing).replace(QStringLiteral("Russian"), QStringLiteral("Portuguese"));
    QTest::newRow("Portuguese of Portugal, which Qt does not translate: nothing")
        << QLocale(QLocale::Portuguese, QLocale::Portugal) << false << QString();
}

// A folder without Qt's translations stands for a machine without the package.
void TestApplicationSetup::missingQtTranslationIsReported()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, installed);
    QFETCH(QString, warning);
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, warning.toUtf8().constData());
    // Once, and nothing else of the kind.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("qt6-translations-l10n")));
    const QString folder = installed ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : empty.path();
    QCOMPARE(ApplicationSetup::loadQtTranslations(locale, folder), installed);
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
    QTest::newRow("first choice") << sans
                                  << QStringList{QStringLiteral("DejaVu Sans"),
                                         QStringLiteral("Liberation Sans")}
                                  << QStringLiteral("Liberation Sans");
    QTest::newRow("DejaVu's condensed face before its book face")
        << sans << QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Sans Condensed")}
        << QStringLiteral("DejaVu Sans Condensed");
    QTest::newRow("DejaVu's book face alone")
        << sans << QStringList{QStringLiteral("DejaVu Sans")} << QStringLiteral("DejaVu Sans");
    QTest::newRow("Century on a serif face, never a sans-serif one")
        << QStringLiteral("Century")
        << QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Sans Condensed"),
               QStringLiteral("DejaVu Serif")}
        << QStringLiteral("DejaVu Serif");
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

void TestApplicationSetup::missingFacesAreReported_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QStringList>("warnings");
    const QString serif = QStringLiteral("Liberation Serif");
    const QString sans = QStringLiteral("Liberation Sans");
    const QString narrow = QStringLiteral("Liberation Sans Narrow");
    QTest::newRow("the faces installed with the program: nothing") << QStringList{serif, sans, narrow,
        QStringLiteral("C059 [urw]"), QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif")}
                                                                   << QStringList();
    QTest::newRow("DejaVu's book faces alone: each design font, its package and its stand-in") << QStringList{
        QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif")} << dejaVuStandsIn(false);
    QTest::newRow("Liberation Sans Narrow missing: the two designs laid out for it")
        << QStringList{serif, sans, QStringLiteral("C059"), QStringLiteral("DejaVu Sans Condensed")}
        << dejaVuStandsIn(true).mid(2, 2);
    QTest::newRow("Liberation alone: Century")
        << QStringList{serif, sans, narrow} << QStringList{allFontsMissing.last()};
    QTest::newRow("no fonts: each design font, with its package") << QStringList() << allFontsMissing;
}

void TestApplicationSetup::missingFacesAreReported()
{
    QFETCH(QStringList, installed);
    QFETCH(QStringList, warnings);
    QCOMPARE(AppFonts::missingFaceWarnings(installed), warnings);
}

void TestApplicationSetup::startUpReportsMissingFonts_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QStringList>("warnings");
    QTest::newRow("this machine's fonts: nothing") << QString() << QStringList();
    QTest::newRow("DejaVu alone: each design font, on DejaVu's condensed faces")
        << QStringLiteral("fonts-dejavu-only.conf") << dejaVuStandsIn(true);
    QTest::newRow("DejaVu's book faces alone: each design font, on those")
        << QStringLiteral("fonts-dejavu-core.conf") << dejaVuStandsIn(false);
    QTest::newRow("no fonts: each design font") << QStringLiteral("fonts-none.conf") << allFontsMissing;
}

void TestApplicationSetup::startUpReportsMissingFonts()
{
    QFETCH(QString, fixture);
    QFETCH(QStringList, warnings);
    const StartUp &run = startUp(fixture);
    QCOMPARE(run.fonts.size(), designFonts.size());
    QCOMPARE(run.warnings, warnings);
}

void TestApplicationSetup::dejaVuStandsInAtTheLaidOutWidth_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("design");
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("kind");
    struct Row
    {
        QString design, serifOrSans;
    };
    for (const Row &row : {Row{designFonts[0], QStringLiteral("Serif")},
             Row{designFonts[1], QStringLiteral("Sans")}, Row{designFonts[2], QStringLiteral("Sans")},
             Row{designFonts[3], QStringLiteral("Sans")}, Row{designFonts[4], QStringLiteral("Serif")}}) {
        const QString face = QStringLiteral("DejaVu ") + row.serifOrSans;
        const QString kind = row.serifOrSans == QStringLiteral("Serif") ? QStringLiteral("serif")
                                                                        : QStringLiteral("sans-serif");
        QTest::addRow("%s on DejaVu's condensed faces", qPrintable(row.design))
            << QStringLiteral("fonts-dejavu-only.conf") << row.design << face + QStringLiteral(" Condensed")
            << kind;
        QTest::addRow("%s on DejaVu's book faces alone", qPrintable(row.design))
            << QStringLiteral("fonts-dejavu-core.conf") << row.design << face << kind;
    }
}

// The windows are laid out in pixels for the metric-compatible faces: on DejaVu
// a caption must take about as much room, never much more, or it is cut. With no
// face at all, Qt's own fallback still keeps to serif or sans-serif.
void TestApplicationSetup::dejaVuStandsInAtTheLaidOutWidth()
{
    QFETCH(QString, fixture);
    QFETCH(QString, design);
    QFETCH(QString, face);
    QFETCH(QString, kind);
    const QStringList laidOut = startUp(QString()).fonts.value(design);
    const QStringList dejaVu = startUp(fixture).fonts.value(design);
    const QStringList none = startUp(QStringLiteral("fonts-none.conf")).fonts.value(design);
    QCOMPARE(laidOut.size(), 3);
    QCOMPARE(dejaVu.size(), 3);
    QCOMPARE(none.size(), 3);
    QCOMPARE(dejaVu[1], face);
    const double ratio = dejaVu[2].toDouble() / laidOut[2].toDouble();
    QVERIFY2(ratio > 0.9 && ratio < 1.05, qPrintable(QStringLiteral("%1 of the laid-out width").arg(ratio)));
    QCOMPARE(dejaVu[0], kind);
    QCOMPARE(none[0], kind);
}

QTEST_MAIN(TestApplicationSetup)
#include "tst_applicationsetup.moc"
