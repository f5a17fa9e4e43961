#pragma once
// Message boxes and the input box go through this one service, so tests can
// replace the modal Qt dialogs with a recorder that answers from a script.

#include <QString>

class QWidget;

class DialogService
{
public:
    enum class Style { Information, Plain };

    virtual ~DialogService() = default;

    // A modal message box with an OK button and the application title.
    virtual void message(const QString &text, Style style) = 0;
    // A modal input box with an empty field; the typed text, or empty on cancel.
    virtual QString input(const QString &prompt, const QString &title) = 0;

    // The service in use; the Qt dialogs unless a test installed another.
    static DialogService &instance();
    // Installs a service (not owned); nullptr returns to the Qt dialogs.
    static void install(DialogService *service);

    // The title every box shows.
    static QString applicationTitle();
};
