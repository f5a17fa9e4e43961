#pragma once
// The flag quiz window: a random flag out of 32, the visitor's answer judged
// against the answer table, a result line with the visitor's name, a name prompt
// with a greeting, and the title marquee on the main window's caption.

#include "flagquiz.h"

#include <QPixmap>
#include <QWidget>

class QLabel;
class QLineEdit;
class MarqueeTimers;
class PushButtonCheckBox;
class ShapeWidget;

class Frm2 : public QWidget
{
    Q_OBJECT
public:
    explicit Frm2(QWidget *parent = nullptr);

    // Sets up the title marquee: its text, its length and both counters.
    void CheckAgain();

    const FlagQuiz &quiz() const { return m_quiz; }
    const MarqueeTimers &marqueeTimers() const { return *m_marquee; }

    static QString marqueeText();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void buildLayout();
    void pickFlag();
    void judgeAnswer();
    void greetVisitor();

    FlagQuiz m_quiz;
    QPixmap m_background;
    MarqueeTimers *m_marquee = nullptr;

    QLabel *m_label1 = nullptr;
    ShapeWidget *m_shape1 = nullptr;
    PushButtonCheckBox *m_check1 = nullptr;
    QLabel *m_imgRnd = nullptr;
    QLineEdit *m_txtOtv = nullptr;
    ShapeWidget *m_shape2 = nullptr;
    PushButtonCheckBox *m_check2 = nullptr;
    QLabel *m_label2 = nullptr;
    QLabel *m_lblRezult = nullptr;
    ShapeWidget *m_shape3 = nullptr;
    PushButtonCheckBox *m_check3 = nullptr;
};
