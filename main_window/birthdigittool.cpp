/*
 * Answers a press of the button by reading the three boxes afresh, reducing their joined text and
 * writing the digit, or showing a message when there is no result.
 */
#include "birthdigittool.h"

#include "birthdigit.h"
#include "form1.h"

#include "applocale.h"
#include "dialogservice.h"
#include "graphicalbutton.h"
#include "numbers.h"

#include <QLineEdit>

BirthDigitTool::BirthDigitTool(Form1 &form)
    : QObject(&form)
    , m_form(form)
{
    connect(m_form.controls().chislo, &QPushButton::clicked, this, &BirthDigitTool::showDigit);
}

QString BirthDigitTool::outOfRangeMessage()
{
    return QStringLiteral(
        "Число слишком велико или отрицательно: введите день, месяц и год рождения цифрами.");
}

void BirthDigitTool::showDigit()
{
    const Form1::Controls &ui = m_form.controls();
    const std::optional<double> digit
        = birthdigit::fromTexts(ui.text8->text(), ui.text9->text(), ui.text10->text());
    if (!digit) {
        // The last result stays: it still belongs to the last number that could be reduced.
        DialogService::instance().message(outOfRangeMessage(), DialogService::Style::Plain);
        return;
    }
    // Texts 12, 5 and 1990 join to 1251990, which goes through 125199, 12528, 1260, 126 and 18 to
    // 9.
    ui.text11->setText(numbers::toText(*digit, AppLocale::get()));
}
