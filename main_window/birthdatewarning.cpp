/*
 * Keeps the wording in text(), so that each caller of show() displays the same message.
 */
#include "birthdatewarning.h"

#include "dialogservice.h"

namespace birthdatewarning {

QString text()
{
    return QStringLiteral("Не забывайте правильно вводить дату рождения!");
}

void show()
{
    DialogService::instance().message(text(), DialogService::Style::Plain);
}

} // namespace birthdatewarning
