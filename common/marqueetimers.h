#pragma once
// The two timers of a window that runs the title marquee: Timer1 (80 ms, running
// from the window's creation) types, Timer2 (100 ms) blinks. Each tick writes the
// main window's caption. Both timers are children of the window, so they stop
// when it goes.

#include "titlemarquee.h"

#include <QObject>

class QTimer;
class QWidget;

class MarqueeTimers : public QObject
{
    Q_OBJECT
public:
    explicit MarqueeTimers(QWidget &window);

    TitleMarquee &marquee() { return m_marquee; }
    const TitleMarquee &marquee() const { return m_marquee; }

    static constexpr int typingInterval = 80;
    static constexpr int blinkInterval = 100;

private:
    void apply(const TitleMarquee::Step &step);

    TitleMarquee m_marquee;
    QTimer *m_timer1 = nullptr;
    QTimer *m_timer2 = nullptr;
};
