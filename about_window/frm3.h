#pragma once
// The about window: the author's framed photograph, an introduction text, and two
// buttons that each show one of ten project pictures at random; it runs the title
// marquee on the main window's caption.

#include <QWidget>

class QLabel;
class MarqueeTimers;
class PushButtonCheckBox;
class ShapeWidget;

class Frm3 : public QWidget
{
    Q_OBJECT
public:
    explicit Frm3(QWidget *parent = nullptr);

    // Sets up the title marquee: its text, its length and both counters.
    void CheckAgain();

    qint16 pickedIndex() const { return m_pickedIndex; }
    const MarqueeTimers &marqueeTimers() const { return *m_marquee; }

    static constexpr int projectCount = 10;
    // The project pictures, 1..projectCount.
    static QString projectPicturePath(int index);
    static QString marqueeText();

private:
    void buildLayout();
    void showRandomProject();

    qint16 m_pickedIndex = 0;
    MarqueeTimers *m_marquee = nullptr;

    QLabel *m_picture1 = nullptr;
    QLabel *m_label1 = nullptr;
    ShapeWidget *m_shape2 = nullptr;
    PushButtonCheckBox *m_check1 = nullptr;
    PushButtonCheckBox *m_check2 = nullptr;
    QLabel *m_imgRnd = nullptr;
};
