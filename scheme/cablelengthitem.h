// The editable cable length beside a line's cell: click, type whole metres, Return commits.
#pragma once

#include <QGraphicsTextItem>

class CableLengthItem : public QGraphicsTextItem
{
    Q_OBJECT
public:
    // The longest length a typed text can give, m.
    static constexpr double MaxLengthM = 100000;

    // cell: the line's cell (kept as item data 0, a QTile*); not owned.
    explicit CableLengthItem(QGraphicsItem *cell);

    // The current text read as a length, m.
    double value() const;
    // The length a text stands for ("250", "250 m", ...), m; 0 when it does not read.
    static double parseLength(const QString &text);

    void setEditing(bool on, bool selectAll);
    bool isEditing() const;

signals:
    void valueChanged();

protected:
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    void focusOutEvent(QFocusEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    bool sceneEvent(QEvent *event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    QString shownText() const;
    // The text read as a length; a text that still shows the value gives the value itself.
    double textValue(const QString &text) const;
    // The length to edit: the line's own when the text shows it, else the text read.
    double exactValue() const;

    double m_valueM = 0;
};
