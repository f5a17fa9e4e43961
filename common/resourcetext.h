#pragma once
// Reads a UTF-8 text built into the program as a resource.

#include <QString>

namespace resourcetext {

// The text at a resource path; empty, with a warning, when the build lacks it.
QString load(const QString &path);

} // namespace resourcetext
