/*
 * Holds the quiz's flags in one constant table and answers questions about them by number. Every
 * public method goes through row(), which turns a 1-based number into a row or a null pointer, so
 * a number outside the table yields an empty text, an invalid size or a wrong answer.
 */
#include "answertable.h"

namespace {

// The position in the table is the flag's number, so inserting or moving a row renumbers those
// after it. Keep AnswerTable::count equal to the number of rows: too many fail to compile, too few
// leave null texts at the end.
struct Row
{
    const char16_t *expected;
    const char *picture;
    int width;
    int height;
};

// clang-format off
constexpr Row rows[AnswerTable::count] = {
    {u"Греция",         ":/frm2/flags/01.gif",  90, 36},
    {u"Болгария",       ":/frm2/flags/02.gif",  80, 54},
    {u"Австрия",        ":/frm2/flags/03.gif",  80, 53},
    {u"Великобритания", ":/frm2/flags/04.jpg", 100, 80},
    {u"США",            ":/frm2/flags/05.jpg", 100, 80},
    {u"Финляндия",      ":/frm2/flags/06.jpg", 100, 80},
    {u"Россия",         ":/frm2/flags/07.jpg", 100, 80},
    {u"Канада",         ":/frm2/flags/08.jpg", 100, 80},
    {u"Австралия",      ":/frm2/flags/09.jpg", 100, 80},
    {u"Сербия",         ":/frm2/flags/10.jpg", 100, 80},
    {u"Испания",        ":/frm2/flags/11.jpg", 100, 80},
    {u"Эфиопия",        ":/frm2/flags/12.jpg", 100, 80},
    {u"Монголия",       ":/frm2/flags/13.jpg", 126, 63},
    {u"Южная Корея",    ":/frm2/flags/14.jpg", 100, 80},
    {u"Северная Корея", ":/frm2/flags/15.jpg", 100, 80},
    {u"Израиль",        ":/frm2/flags/16.jpg", 100, 80},
    {u"Чехия",          ":/frm2/flags/17.jpg", 100, 80},
    {u"Швейцария",      ":/frm2/flags/18.jpg", 100, 80},
    {u"Франция",        ":/frm2/flags/19.jpg", 100, 80},
    {u"Индия",          ":/frm2/flags/20.jpg", 100, 80},
    {u"Китай",          ":/frm2/flags/21.jpg", 100, 80},
    {u"Италия",         ":/frm2/flags/22.jpg", 100, 80},
    {u"Польша",         ":/frm2/flags/23.jpg", 100, 80},
    {u"Румыния",        ":/frm2/flags/24.jpg", 100, 80},
    {u"Вьетнам",        ":/frm2/flags/25.jpg", 100, 80},
    {u"Аргентина",      ":/frm2/flags/26.jpg", 100, 80},
    {u"Черногория",     ":/frm2/flags/27.jpg", 100, 80},
    {u"Бразилия",       ":/frm2/flags/28.jpg", 100, 80},
    {u"Япония",         ":/frm2/flags/29.jpg", 100, 80},
    {u"Турция",         ":/frm2/flags/30.jpg", 126, 84},
    {u"Венгрия",        ":/frm2/flags/31.jpg", 100, 80},
    {u"Германия",       ":/frm2/flags/32.gif",  80, 48},
};
// clang-format on

const Row *row(int index)
{
    // Index 1 gives rows[0] and 32 gives rows[31]; 0, the value before a first pick, gives null.
    return index >= 1 && index <= AnswerTable::count ? &rows[index - 1] : nullptr;
}

} // namespace

QString AnswerTable::expectedText(int index)
{
    const Row *r = row(index);
    return r ? QString::fromUtf16(r->expected) : QString();
}

QString AnswerTable::picturePath(int index)
{
    const Row *r = row(index);
    return r ? QString::fromLatin1(r->picture) : QString();
}

QSize AnswerTable::pictureSize(int index)
{
    const Row *r = row(index);
    return r ? QSize(r->width, r->height) : QSize();
}

bool AnswerTable::isRight(int index, const QString &answer)
{
    // The null check matters for an empty answer: expectedText() is empty for an unknown number,
    // so comparing with that text instead would call an empty answer right. For row 1 "Греция" is
    // right, while "греция" or "Греция " is not.
    const Row *r = row(index);
    return r && answer == QString::fromUtf16(r->expected);
}
