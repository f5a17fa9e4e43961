#pragma once
// Months, days and hours lived: Text6 takes the birth date as free text, read at
// every loss of focus; М, Д and Ч write the count into Text7 and its unit into Label9.

#include <QDate>
#include <QObject>
#include <optional>

#include "livedcount.h"

class Form1;
class QLineEdit;

class LivedCountTool : public QObject
{
    Q_OBJECT
public:
    explicit LivedCountTool(Form1 &form);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void readBirthDate();
    void showCount(livedcount::Unit unit);

    Form1 &m_form;
    QLineEdit *m_box = nullptr;
    // Empty while the box holds a text that names no date.
    std::optional<QDate> m_birthDate;
};
