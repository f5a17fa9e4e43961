#pragma once

#include <QWidget>

class Frm3 : public QWidget
{
    Q_OBJECT
public:
    explicit Frm3(QWidget *parent = nullptr);
};
