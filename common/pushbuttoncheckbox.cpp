#include "pushbuttoncheckbox.h"

PushButtonCheckBox::PushButtonCheckBox(const QString &caption, QWidget *parent)
    : GraphicalButton(caption, parent)
{
    setCheckable(true);
    // Every change of the value is a click of the box, also the one made here in
    // code when the handler clears it.
    connect(this, &QAbstractButton::toggled, this, &PushButtonCheckBox::handleClick);
}

void PushButtonCheckBox::handleClick()
{
    // Clearing the box re-enters this handler at once; finding it clear, that
    // nested call does nothing.
    if (!isChecked())
        return;
    setChecked(false);
    emit triggered();
}
