#pragma once
// A check box drawn as a push button, used as a button: a press ticks it, and its
// handler clears it again before running the button's action, so it never stays
// pressed in and each press runs the action once.

#include "graphicalbutton.h"

class PushButtonCheckBox : public GraphicalButton
{
    Q_OBJECT
public:
    explicit PushButtonCheckBox(const QString &caption, QWidget *parent = nullptr);

signals:
    // The button's action: once per press.
    void triggered();

private:
    void handleClick();
};
