/*
 * Reads the three lists on each press and hands a usable birth date to a new ChartDrawing, which
 * then draws on its own from the event loop. Only the latest drawing is tracked, and its signals
 * bring back the caption and the end of the drawing.
 */
#include "charttool.h"

#include "biorhythm.h"
#include "birthdatewarning.h"
#include "chartdrawing.h"
#include "form1.h"

#include "applocale.h"
#include "clock.h"
#include "dialogservice.h"
#include "graphicalbutton.h"
#include "windowcaption.h"

#include <QComboBox>

ChartTool::ChartTool(Form1 &form)
    : QObject(&form)
    , m_form(form)
{
    connect(m_form.controls().command1, &QPushButton::clicked, this, &ChartTool::calculate);
}

const ChartDrawing *ChartTool::drawing() const
{
    return m_drawing;
}

bool ChartTool::isDrawing() const
{
    // The pointer is null before the first press, so it is tested first.
    return m_drawing && m_drawing->isRunning();
}

void ChartTool::calculate()
{
    const Form1::Controls &ui = m_form.controls();
    const std::optional<QDate> birth = biorhythm::birthDate(ui.combo3->currentText(),
        ui.combo2->currentText(), ui.combo1->currentText(), AppLocale::get(), Clock::today().year());
    // A text that names no date changes nothing: a chart under way goes on.
    if (!birth) {
        birthdatewarning::show();
        return;
    }

    // A new press replaces a drawing still under way.
    if (m_drawing) {
        // deleteLater() leaves the old object alive for a while; stopping its timer first keeps it
        // from drawing into the new chart.
        m_drawing->stop();
        m_drawing->deleteLater();
    }
    m_drawing = new ChartDrawing(*ui.surface, *birth, this);
    connect(m_drawing, &ChartDrawing::captionReady, &m_form,
        [this](const QString &caption) { windowcaption::write(m_form, caption); });
    connect(m_drawing, &ChartDrawing::finished, this, &ChartTool::drawingFinished);
    m_drawing->start();
}
