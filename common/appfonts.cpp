#include "appfonts.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFontDatabase>
#include <QHash>

#include <algorithm>
#include <array>

namespace {

struct Face
{
    QStringView family;
    QStringView package; // the Debian package that installs it
    int stretch = 0;     // for QFont::setStretch; 0 draws the face as it is
};

struct Design
{
    QStringView name;
    // Where no face is installed, Qt's own fallback at least keeps serif or sans.
    QFont::StyleHint hint;
    std::array<Face, 3> faces; // in order of choice
};

// First the metric-compatible face the windows are laid out for. Then DejaVu,
// which is wider: its stretch narrows it to about the first face's width,
// measured on the windows' texts, so that captions and today's values keep to
// their places. Qt counts DejaVu's condensed faces as 87 although they are 90 %
// as wide as the book faces, hence numbers of their own.
constexpr Design designs[] = {
    {u"Times New Roman", QFont::Serif,
        {{{u"Liberation Serif", u"fonts-liberation"}, {u"DejaVu Serif Condensed", u"fonts-dejavu-extra", 76},
            {u"DejaVu Serif", u"fonts-dejavu-core", 78}}}},
    {u"MS Sans Serif", QFont::SansSerif,
        {{{u"Liberation Sans", u"fonts-liberation"}, {u"DejaVu Sans Condensed", u"fonts-dejavu-extra", 83},
            {u"DejaVu Sans", u"fonts-dejavu-core", 86}}}},
    {u"MS PGothic", QFont::SansSerif,
        {{{u"Liberation Sans Narrow", u"fonts-liberation"},
            {u"DejaVu Sans Condensed", u"fonts-dejavu-extra", 68},
            {u"DejaVu Sans", u"fonts-dejavu-core", 70}}}},
    {u"Tw Cen MT Condensed", QFont::SansSerif,
        {{{u"Liberation Sans Narrow", u"fonts-liberation"},
            {u"DejaVu Sans Condensed", u"fonts-dejavu-extra", 68},
            {u"DejaVu Sans", u"fonts-dejavu-core", 70}}}},
    // DejaVu Serif Condensed is already about as wide as C059.
    {u"Century", QFont::Serif,
        {{{u"C059", u"fonts-urw-base35"}, {u"DejaVu Serif Condensed", u"fonts-dejavu-extra"},
            {u"DejaVu Serif", u"fonts-dejavu-core", 90}}}},
};

const Design *designNamed(QStringView name)
{
    const auto it = std::find_if(
        std::begin(designs), std::end(designs), [name](const Design &d) { return d.name == name; });
    return it == std::end(designs) ? nullptr : it;
}

bool isInstalled(QStringView face, const QStringList &installed)
{
    // Qt names a family that several foundries make "Family [Foundry]".
    return std::any_of(installed.begin(), installed.end(), [face](const QString &name) {
        const qsizetype foundry = name.indexOf(QLatin1String(" ["));
        const QStringView family = foundry < 0 ? QStringView(name) : QStringView(name).left(foundry);
        return family.compare(face, Qt::CaseInsensitive) == 0;
    });
}

const Face *installedFace(const Design &design, const QStringList &installed)
{
    const auto it = std::find_if(design.faces.begin(), design.faces.end(),
        [&installed](const Face &face) { return isInstalled(face.family, installed); });
    return it == design.faces.end() ? nullptr : &*it;
}

// Design name to the font of the face picked for it.
QHash<QString, QFont> &picked()
{
    static QHash<QString, QFont> fonts;
    return fonts;
}

} // namespace

void AppFonts::install()
{
    const QStringList installed = QFontDatabase::families();
    picked().clear();
    for (const Design &d : designs) {
        const QString design = d.name.toString();
        QStringList families;
        for (const Face &face : d.faces)
            families << face.family.toString();
        QFont::insertSubstitutions(design, families);
        if (const Face *face = installedFace(d, installed)) {
            // The face alone: with a second family Qt would look up the face's own
            // fallbacks for every engine it loads, at much the same cost.
            QFont font(face->family.toString());
            font.setStyleHint(d.hint);
            if (face->stretch)
                font.setStretch(face->stretch);
            picked().insert(design, font);
        }
    }
    for (const QString &line : missingFaceWarnings(installed))
        qWarning().noquote() << line;
}

QFont AppFonts::font(const QString &design)
{
    if (const auto it = picked().constFind(design); it != picked().cend())
        return *it;
    QFont font(design);
    if (const Design *d = designNamed(design))
        font.setStyleHint(d->hint);
    return font;
}

QString AppFonts::pick(const QString &design, const QStringList &installed)
{
    const Design *d = designNamed(design);
    const Face *face = d ? installedFace(*d, installed) : nullptr;
    return face ? face->family.toString() : QString();
}

QStringList AppFonts::missingFaceWarnings(const QStringList &installed)
{
    const QString prefix = QCoreApplication::applicationName() + QStringLiteral(": ");
    const QString none = QStringLiteral("no font is installed for the texts in \"%1\", so they may be "
                                        "cut or show as boxes; install %2 (Debian package %3).");
    const QString standIn = QStringLiteral("%2 is not installed, so the texts in \"%1\" are drawn in %4 "
                                           "instead and may look a little different; install %2 (Debian "
                                           "package %3) for the look they are laid out for.");
    QStringList lines;
    for (const Design &d : designs) {
        const Face &wanted = d.faces.front();
        const Face *face = installedFace(d, installed);
        if (!face)
            lines << prefix + none.arg(d.name, wanted.family, wanted.package);
        else if (face != &wanted)
            lines << prefix + standIn.arg(d.name, wanted.family, wanted.package, face->family);
    }
    return lines;
}
