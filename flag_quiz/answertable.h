#pragma once
// The flag quiz: 32 national flags, each with the one country name that counts as
// the right answer, its picture in the resources and that picture's pixel size.

#include <QSize>
#include <QString>

class AnswerTable
{
public:
    static constexpr int count = 32;

    // Rows are numbered 1..count, as the pick gives them.
    static QString expectedText(int index);
    static QString picturePath(int index);
    static QSize pictureSize(int index);

    // Right only when the answer is the expected text unit for unit: no trimming,
    // no case folding.
    static bool isRight(int index, const QString &answer);
};
