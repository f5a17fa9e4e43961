/*
 * Stands in for the real dialogs: each call is recorded before whileShown runs or an answer is
 * taken, so the callback already finds its message listed.
 */
#include "recordingdialogs.h"

RecordingDialogs::RecordingDialogs()
{
    DialogService::install(this);
}

RecordingDialogs::~RecordingDialogs()
{
    DialogService::install(nullptr);
}

void RecordingDialogs::message(const QString &text, Style style)
{
    messages.append({text, style});
    if (whileShown)
        whileShown();
}

QString RecordingDialogs::input(const QString &prompt, const QString &title)
{
    prompts.append({prompt, title});
    return answers.isEmpty() ? QString() : answers.takeFirst();
}
