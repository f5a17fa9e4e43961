#include "appfonts.h"

#include <QFontDatabase>
#include <QHash>

#include <algorithm>

namespace {

struct Substitution
{
    QStringView design;
    QStringView faces[2];
};

// Liberation Serif and Sans are metric-compatible with the fonts they replace.
constexpr Substitution substitutions[] = {
    {u"Times New Roman", {u"Liberation Serif", u"DejaVu Serif"}},
    {u"MS Sans Serif", {u"Liberation Sans", u"DejaVu Sans"}},
    {u"MS PGothic", {u"Liberation Sans Narrow", u"DejaVu Sans Condensed"}},
    {u"Tw Cen MT Condensed", {u"Liberation Sans Narrow", u"DejaVu Sans Condensed"}},
    {u"Century", {u"C059", u"Liberation Serif"}},
};

// Design name to the face picked for it.
QHash<QString, QString> &picked()
{
    static QHash<QString, QString> faces;
    return faces;
}

} // namespace

void AppFonts::install()
{
    const QStringList installed = QFontDatabase::families();
    picked().clear();
    for (const Substitution &s : substitutions) {
        const QString design = s.design.toString();
        QFont::insertSubstitutions(design, {s.faces[0].toString(), s.faces[1].toString()});
        const QString face = pick(design, installed);
        if (!face.isEmpty())
            picked().insert(design, face);
    }
}

QFont AppFonts::font(const QString &design)
{
    // The face alone: with a second family Qt would look up the face's own
    // fallbacks for every engine it loads, at much the same cost.
    return QFont(picked().value(design, design));
}

QString AppFonts::pick(const QString &design, const QStringList &installed)
{
    // Qt names a family that several foundries make "Family [Foundry]".
    const auto installedFamily = [&installed](QStringView face) {
        return std::any_of(installed.begin(), installed.end(), [face](const QString &name) {
            const qsizetype foundry = name.indexOf(QLatin1String(" ["));
            const QStringView family = foundry < 0 ? QStringView(name) : QStringView(name).left(foundry);
            return family.compare(face, Qt::CaseInsensitive) == 0;
        });
    };
    for (const Substitution &s : substitutions) {
        if (s.design != design)
            continue;
        for (const QStringView face : s.faces) {
            if (installedFamily(face))
                return face.toString();
        }
    }
    return {};
}
