#pragma once
// A page of pictures side by side with their names, on a checked background that shows
// transparency: the quick way for a person to look over what the build renders.

#include <QImage>
#include <QList>
#include <QString>

class ContactSheet
{
public:
    explicit ContactSheet(int zoom = 1, int maxRowWidth = 1200);

    void add(const QImage &image, const QString &caption);
    QImage render() const;
    bool isEmpty() const { return m_items.isEmpty(); }

private:
    struct Item
    {
        QImage image;
        QString caption;
    };
    QList<Item> m_items;
    int m_zoom = 1;
    int m_maxRowWidth = 1200;
};
