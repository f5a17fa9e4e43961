#pragma once
// The window definitions name the classic Windows fonts; these map them onto
// the free fonts installed with the program.
//
// Asking Qt for a family the system lacks makes it sort every installed font
// for fallbacks (fontconfig's FcFontSort), once for each family, style and
// script: a good part of the main window's start-up. So install() picks, once,
// the installed face for each design name, and the windows' fonts name that
// face; the design names stay where the windows are built.

#include <QFont>
#include <QString>
#include <QStringList>

class AppFonts
{
public:
    // Picks the faces among the installed fonts; needs the application object.
    // Also registers the faces as Qt's substitutes for the design names, for
    // whatever asks for a design name directly. Writes missingFaceWarnings() on
    // standard error: the windows are laid out in pixels for these faces.
    static void install();

    // A font of the face install() picked for the design's family; of the design
    // family itself before install(), for a design with no face installed, or for
    // a name not in the table.
    static QFont font(const QString &design);

    // The face for a design name: its first choice that is among the installed
    // families, or an empty string.
    static QString pick(const QString &design, const QStringList &installed);

    // One line for each design name whose first face is not installed, naming
    // that face, the Debian package that installs it and the face that stands in,
    // if any.
    static QStringList missingFaceWarnings(const QStringList &installed);
};
