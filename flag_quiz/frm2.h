#pragma once

#include <QWidget>

class Frm2 : public QWidget
{
    Q_OBJECT
public:
    explicit Frm2(QWidget *parent = nullptr);
};
