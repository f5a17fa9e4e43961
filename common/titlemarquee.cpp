/*
 * Steps a caption through typing and blinking, one returned Step per tick. Each phase ends by
 * setting m_phase, which advance() reads to choose the next tick, and typing zeroes the blink
 * count before handing over.
 */
#include "titlemarquee.h"

void TitleMarquee::checkAgain(const QString &text)
{
    m_text = text;
    m_length = static_cast<qint32>(m_text.size());
    m_typingCounter = 0;
    m_blinkCounter = 0;
}

TitleMarquee::Step TitleMarquee::typingTick()
{
    const qint16 n = m_typingCounter;
    m_typedCaption = m_text.left(n);
    m_typingCounter = static_cast<qint16>(n + 1);
    // A text of 3 characters takes 4 ticks, writing 0, 1, 2 and 3 characters; an empty text takes
    // one.
    if (m_typingCounter > m_length) {
        m_typingCounter = 0;
        m_phase = Phase::Blinking;
        m_blinkCounter = 0;
    }
    return {m_typedCaption, m_phase};
}

TitleMarquee::Step TitleMarquee::blinkTick()
{
    m_blinkCounter = static_cast<qint16>(m_blinkCounter + 1);
    const QString caption = m_blinkCounter % 2 != 0 ? QString() : m_text;
    // The count reaches 20 on an even tick, so blinking ends with the text showing.
    if (m_blinkCounter == blinkTicks)
        m_phase = Phase::Typing;
    return {caption, m_phase};
}

TitleMarquee::Step TitleMarquee::advance()
{
    return m_phase == Phase::Typing ? typingTick() : blinkTick();
}
