// The editable cable length beside a line's cell: click, type whole metres, Return commits.
#pragma once

#include <QFont>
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

    // The text and its font. A scheme shows hundreds of lengths and the user edits one at a time:
    // until the first edit the item draws its text itself and builds no text document. They hide
    // the base class's functions of the same names; call them on a CableLengthItem.
    void setPlainText(const QString &text);
    QString toPlainText() const;
    void setFont(const QFont &font);
    QFont font() const;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    bool contains(const QPointF &point) const override;

signals:
    void valueChanged();

protected:
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    void focusOutEvent(QFocusEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    // Without a document the base class's handlers have nothing to work on.
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    bool sceneEvent(QEvent *event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    // Builds the text document from the text and font kept so far.
    void ensureDocument();
    QString shownText() const;
    // The text read as a length; a text that still shows the value gives the value itself.
    double textValue(const QString &text) const;
    // The length to edit: the line's own when the text shows it, else the text read.
    double exactValue() const;

    double m_valueM = 0;
    // Between the press that started editing and its release, and where that press was.
    bool m_startingEdit = false;
    QPoint m_startPressPos;
    bool m_hasDocument = false;
    QString m_text;
    QFont m_font;
    // The text's rectangle while there is no document, measured when first asked for; null until
    // then. The scene asks for it far more often than the text changes.
    mutable QRectF m_textRect;
};
