#pragma once
// The state of one quiz window and the rules it follows: the flag picked, the
// answer judged against the answer table, the result line and the greeting.
// Each quiz window holds one, so windows never share a name or a verdict.

#include <QString>
#include <QtGlobal>

class FlagQuiz
{
public:
    // A new flag, 1..32, as the random pick gave it.
    void setPickedIndex(qint16 index);
    // Judges the answer box's text and returns the result line. Before the first
    // pick there is nothing to judge against, and the verdict stays false.
    QString judge(const QString &answer);
    // The name the visitor gave (empty when the prompt was cancelled).
    void setVisitorName(const QString &name);
    QString greeting() const;

    qint16 pickedIndex() const { return m_pickedIndex; }
    QString lastAnswer() const { return m_lastAnswer; }
    QString visitorName() const { return m_visitorName; }
    bool verdict() const { return m_verdict; }

    static QString namePrompt();
    static QString namePromptTitle();

private:
    qint16 m_pickedIndex = 0;
    QString m_lastAnswer;
    QString m_visitorName;
    bool m_verdict = false;
};
