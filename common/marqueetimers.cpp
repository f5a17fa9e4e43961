#include "marqueetimers.h"

#include "mainwindowobject.h"

#include <QTimer>
#include <QWidget>

MarqueeTimers::MarqueeTimers(QWidget &window)
    : QObject(&window)
    , m_timer1(new QTimer(&window))
    , m_timer2(new QTimer(&window))
{
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(typingInterval);
    m_timer2->setObjectName(QStringLiteral("Timer2"));
    m_timer2->setInterval(blinkInterval);
    // Coarse timers of similar intervals are aligned by Qt, which would pull the
    // marquees of windows opened apart into lock-step, each overwriting the other's
    // caption before it shows; precise timers keep every window's own phase.
    m_timer1->setTimerType(Qt::PreciseTimer);
    m_timer2->setTimerType(Qt::PreciseTimer);
    connect(m_timer1, &QTimer::timeout, this, [this] { apply(m_marquee.typingTick()); });
    connect(m_timer2, &QTimer::timeout, this, [this] { apply(m_marquee.blinkTick()); });
    // Typing is enabled from the start; its first tick comes one interval later,
    // after the window's set-up has run.
    m_timer1->start();
}

void MarqueeTimers::apply(const TitleMarquee::Step &step)
{
    MainWindowObject::setCaption(step.caption);
    const bool typing = step.next == TitleMarquee::Phase::Typing;
    // Switching only on a hand-over keeps the running timer's rhythm; starting the
    // other one begins a fresh interval.
    if (typing && m_timer2->isActive()) {
        m_timer2->stop();
        m_timer1->start();
    } else if (!typing && m_timer1->isActive()) {
        m_timer1->stop();
        m_timer2->start();
    }
}
