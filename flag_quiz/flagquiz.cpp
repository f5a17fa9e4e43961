/*
 * Keeps one quiz's flag number, last answer, verdict and visitor name, and composes the texts
 * shown from them. judge() relies on the number set by setPickedIndex() and the name set by
 * setVisitorName(); neither setter touches the stored verdict.
 */
#include "flagquiz.h"

#include "answertable.h"

void FlagQuiz::setPickedIndex(qint16 index)
{
    m_pickedIndex = index;
}

QString FlagQuiz::judge(const QString &answer)
{
    m_lastAnswer = answer;
    // An index outside the table leaves the verdict as it was, which is false in a new quiz.
    if (m_pickedIndex >= 1 && m_pickedIndex <= AnswerTable::count)
        m_verdict = AnswerTable::isRight(m_pickedIndex, m_lastAnswer);
    const QString verdictText
        = m_verdict ? QStringLiteral("Верно! Вы умница ") : QStringLiteral("Не верно! Подумайте ещё ");
    // The verdict texts end in a blank, so the name follows directly; with no name yet, two blanks
    // stand before the "!".
    return verdictText + m_visitorName + QStringLiteral(" !");
}

void FlagQuiz::setVisitorName(const QString &name)
{
    m_visitorName = name;
}

QString FlagQuiz::greeting() const
{
    return QStringLiteral("Здравствуйте ") + m_visitorName
        + QStringLiteral(" ! Мы рады приветствовать в приложении к проекту ''Тремалон''. Приложение "
                         "представляет собой познавательную игру ''Флажинка''. Автор проекта Пелтунов "
                         "Зорвек. Руководитель проекта Тервалин Ормид Сайлович, учитель информатики.");
}

QString FlagQuiz::namePrompt()
{
    return QStringLiteral("Введите своё имя");
}

QString FlagQuiz::namePromptTitle()
{
    return QStringLiteral("Имя");
}
