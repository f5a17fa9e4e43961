#pragma once
// The title marquee the quiz and about windows run on the main window's caption:
// its text is typed out one character per tick, then blinks ten times, and the
// cycle starts again. This class is the marquee's state alone; the window owns
// the two timers (see MarqueeTimers) and writes the captions it returns.

#include <QString>
#include <QtGlobal>

class TitleMarquee
{
public:
    // The timer that runs after a tick: Timer1 types, Timer2 blinks.
    enum class Phase { Typing, Blinking };

    struct Step
    {
        QString caption; // what to write into the main window's caption
        Phase next = Phase::Typing;
    };

    // Sets the text and its length and zeroes both counters; touches nothing else.
    void checkAgain(const QString &text);

    // A tick of Timer1: writes the first n characters, n = typing counter, and
    // hands over to blinking once the whole text has been written.
    Step typingTick();
    // A tick of Timer2: empty caption on odd counts, the whole text on even ones;
    // the 20th tick hands back to typing.
    Step blinkTick();
    // The tick of whichever timer is running now.
    Step advance();

    Phase phase() const { return m_phase; }
    QString text() const { return m_text; }
    qint32 length() const { return m_length; }
    qint16 typingCounter() const { return m_typingCounter; }
    qint16 blinkCounter() const { return m_blinkCounter; }
    QString typedCaption() const { return m_typedCaption; }

    static constexpr qint16 blinkTicks = 20;

private:
    QString m_text;
    QString m_typedCaption;
    qint16 m_typingCounter = 0;
    qint32 m_length = 0;
    qint16 m_blinkCounter = 0;
    // Timer1 is enabled when the window loads.
    Phase m_phase = Phase::Typing;
};
