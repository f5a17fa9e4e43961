#pragma once
// A dialog service for tests: keeps every box shown and answers input boxes from
// a script. Installs itself while it lives.

#include "dialogservice.h"

#include <QList>
#include <QStringList>
#include <functional>

class RecordingDialogs : public DialogService
{
public:
    struct Message
    {
        QString text;
        Style style;
    };
    struct Prompt
    {
        QString prompt;
        QString title;
    };

    RecordingDialogs();
    ~RecordingDialogs() override;

    void message(const QString &text, Style style) override;
    QString input(const QString &prompt, const QString &title) override;

    // Answers for the next input boxes, in order; an empty script answers "" (cancel).
    QStringList answers;
    // Called inside every message box, as if the visitor did something meanwhile.
    std::function<void()> whileShown;

    QList<Message> messages;
    QList<Prompt> prompts;
};
