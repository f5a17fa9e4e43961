/*
 * Each box is a local object run by exec(), so a call returns only once the user has closed it.
 * instance() picks the installed service on every call, so a replacement takes effect at once.
 */
#include "dialogservice.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace {

class QtDialogs final : public DialogService
{
public:
    void message(const QString &text, Style style) override
    {
        QMessageBox box(style == Style::Information ? QMessageBox::Information : QMessageBox::NoIcon,
            applicationTitle(), text, QMessageBox::Ok, QApplication::activeWindow());
        // The texts are the program's and the visitor's own: never read them as markup.
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }

    QString input(const QString &prompt, const QString &title) override
    {
        QInputDialog dialog(QApplication::activeWindow());
        dialog.setWindowTitle(title);
        dialog.setLabelText(prompt);
        dialog.setTextValue(QString());
        // Cancelling and confirming an empty field both give an empty string, so a caller cannot
        // tell them apart.
        return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
    }
};

// Not owned, so an installed service must outlive its use here.
DialogService *s_installed = nullptr;

} // namespace

DialogService &DialogService::instance()
{
    static QtDialogs qtDialogs;
    return s_installed ? *s_installed : qtDialogs;
}

void DialogService::install(DialogService *service)
{
    s_installed = service;
}

QString DialogService::applicationTitle()
{
    return QCoreApplication::applicationName();
}
