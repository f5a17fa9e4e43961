#include "numerologytool.h"

#include "form1.h"
#include "longtexts.h"

#include "dialogservice.h"
#include "graphicalbutton.h"

NumerologyTool::NumerologyTool(Form1 &form, const QString &visitorName)
    : QObject(&form)
    , m_form(form)
    , m_visitorName(visitorName)
{
    for (int digit = 1; digit <= 9; ++digit)
        connect(m_form.controls().digit[digit], &QPushButton::clicked, this,
            [this, digit] { showDigitText(digit); });
}

void NumerologyTool::showDigitText(int digit)
{
    // The name is read at the press: the greeting may have changed it since.
    const QString text = QStringLiteral("Здравствуйте ") + m_visitorName + longtexts::numerology(digit);
    DialogService::instance().message(text, DialogService::Style::Information);
}
