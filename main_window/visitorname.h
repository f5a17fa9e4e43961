#pragma once
// The visitor's name the main window keeps: asked by the greeting, put into the
// greeting, the help and the numerology boxes. One per window, made on first use.

#include <QObject>
#include <QString>

class VisitorName : public QObject
{
    Q_OBJECT
public:
    // The window's name, created as the window's child when first asked for.
    static VisitorName &of(QObject &window);

    QString text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }

private:
    explicit VisitorName(QObject *window);

    QString m_text;
};
