#include "cablelengthitem.h"

#include "qtile.h"
#include "tileitem.h"
#include "tileviewwidget.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QTextCursor>

namespace {

// The margin the text document keeps around its text.
constexpr qreal documentMargin = 4;

} // namespace

CableLengthItem::CableLengthItem(QGraphicsItem *cell)
{
    // No text interaction (the base class's default, which builds no document here).
    setFlags(ItemIsSelectable | ItemIsFocusable);
    // Dropped text would reach the document without passing the key filter.
    setAcceptDrops(false);
    setData(0, QVariant::fromValue(dynamic_cast<QTile *>(cell)));
    setAcceptHoverEvents(true);
}

void CableLengthItem::ensureDocument()
{
    if (m_hasDocument)
        return;
    prepareGeometryChange();
    m_hasDocument = true;
    QGraphicsTextItem::setFont(m_font);
    QGraphicsTextItem::setPlainText(m_text);
}

void CableLengthItem::setPlainText(const QString &text)
{
    if (m_hasDocument) {
        QGraphicsTextItem::setPlainText(text);
        return;
    }
    prepareGeometryChange();
    m_text = text;
    m_textRect = QRectF();
    update();
}

QString CableLengthItem::toPlainText() const
{
    return m_hasDocument ? QGraphicsTextItem::toPlainText() : m_text;
}

void CableLengthItem::setFont(const QFont &font)
{
    if (m_hasDocument) {
        QGraphicsTextItem::setFont(font);
        return;
    }
    prepareGeometryChange();
    m_font = font;
    m_textRect = QRectF();
    update();
}

QFont CableLengthItem::font() const
{
    return m_hasDocument ? QGraphicsTextItem::font() : m_font;
}

QRectF CableLengthItem::boundingRect() const
{
    if (m_hasDocument)
        return QGraphicsTextItem::boundingRect();
    if (m_textRect.isNull()) {
        // As the document lays out one line.
        const QFontMetricsF metrics(m_font);
        m_textRect = QRectF(
            0, 0, metrics.horizontalAdvance(m_text) + 2 * documentMargin, metrics.height() + 2 * documentMargin);
    }
    return m_textRect;
}

QPainterPath CableLengthItem::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

bool CableLengthItem::contains(const QPointF &point) const
{
    return boundingRect().contains(point);
}

double CableLengthItem::value() const
{
    return textValue(toPlainText());
}

double CableLengthItem::parseLength(const QString &text)
{
    // toDouble() also reads "nan" and "inf", which are no length.
    const auto read = [](const QString &number, double *lengthM) {
        bool ok = false;
        *lengthM = number.toDouble(&ok);
        return ok && qIsFinite(*lengthM) && *lengthM != 0;
    };
    double lengthM = 0;
    if (read(text, &lengthM))
        return qMin(lengthM, MaxLengthM);
    // Without the unit (" m").
    if (read(text.left(text.size() - 2), &lengthM))
        return lengthM;
    QString bare = text;
    bare.remove(QLatin1Char(' '));
    bare.remove(tr("m"));
    return read(bare, &lengthM) ? lengthM : 0;
}

void CableLengthItem::setEditing(bool on, bool selectAll)
{
    if (on) {
        if (textInteractionFlags() != Qt::NoTextInteraction)
            return;
        ensureDocument();
        setTextInteractionFlags(Qt::TextEditorInteraction);
        // Composed input would reach the document without passing the key filter; digits need none.
        setFlag(ItemAcceptsInputMethod, false);
        setFocus(Qt::MouseFocusReason);
        setSelected(true);
        if (selectAll) {
            QTextCursor cursor = textCursor();
            cursor.select(QTextCursor::Document);
            setTextCursor(cursor);
        }
        return;
    }
    if (textInteractionFlags() != Qt::TextEditorInteraction)
        return;
    setTextInteractionFlags(Qt::NoTextInteraction);
    QTextCursor cursor = textCursor();
    cursor.clearSelection();
    setTextCursor(cursor);
    clearFocus();
    m_valueM = textValue(toPlainText());
    setPlainText(shownText());
    // Last: the view writes the length, and the rebuild that follows deletes this item.
    emit valueChanged();
}

bool CableLengthItem::isEditing() const
{
    return textInteractionFlags() == Qt::TextEditorInteraction;
}

void CableLengthItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    painter->setBrush(QBrush(Qt::yellow, Qt::SolidPattern));
    painter->drawRect(boundingRect());
    if (!m_hasDocument) {
        painter->setFont(m_font);
        painter->setPen(QGuiApplication::palette().color(QPalette::Text));
        painter->drawText(QPointF(documentMargin, documentMargin + QFontMetricsF(m_font).ascent()), m_text);
    }
    // Without a document the base class draws only the selection frame.
    QGraphicsTextItem::paint(painter, option, widget);
}

void CableLengthItem::focusOutEvent(QFocusEvent *event)
{
    // Setting the text again ends any pending input composition.
    setPlainText(toPlainText());
    QGraphicsTextItem::focusOutEvent(event);
}

void CableLengthItem::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    const QTile *cell = data(0).value<QTile *>();
    const QModelIndex line = cell ? cell->index() : QModelIndex();
    if (line.isValid()) {
        const double lengthM = qBound(0.0, line.data(TileRole::Length).toDouble(), MaxLengthM);
        const QString tip = tr("Length cable = ") + QString::number(lengthM, 'g', 6) + tr("m");
        if (tip != toolTip())
            setToolTip(tip);
    }
    QGraphicsTextItem::hoverEnterEvent(event);
}

void CableLengthItem::keyPressEvent(QKeyEvent *event)
{
    // A press of another button gives focus without editing; the value is not known then.
    if (!isEditing()) {
        event->ignore();
        return;
    }
    switch (event->key()) {
    case Qt::Key_0:
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
    case Qt::Key_4:
    case Qt::Key_5:
    case Qt::Key_6:
    case Qt::Key_7:
    case Qt::Key_8:
    case Qt::Key_9:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
        QGraphicsTextItem::keyPressEvent(event);
        return;
    case Qt::Key_Escape:
        event->accept();
        setPlainText(shownText());
        setEditing(false, false);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        event->accept();
        const QPointer<CableLengthItem> alive(this);
        setEditing(false, false);
        if (alive)
            setPlainText(shownText());
        return;
    }
    default:
        event->ignore();
        return;
    }
}

void CableLengthItem::keyReleaseEvent(QKeyEvent *event)
{
    event->ignore();
}

void CableLengthItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Ignored, so that the item does not grab the mouse: a middle release would paste the
    // selection into the text.
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QList<QGraphicsView *> views = scene() ? scene()->views() : QList<QGraphicsView *>();
    auto *view = views.isEmpty() ? nullptr : qobject_cast<TileViewWidget *>(views.first());
    // Leaving calculate mode rebuilds the scene, which deletes this item: nothing else may
    // follow here.
    if (view && view->leaveCalculateMode()) {
        event->accept();
        return;
    }
    if (isEditing()) {
        QGraphicsSceneMouseEvent doubleClick(QEvent::GraphicsSceneMouseDoubleClick);
        doubleClick.setWidget(event->widget());
        doubleClick.setPos(event->pos());
        doubleClick.setScenePos(event->scenePos());
        doubleClick.setScreenPos(event->screenPos());
        doubleClick.setButtonDownPos(event->button(), event->buttonDownPos(event->button()));
        doubleClick.setButtonDownScenePos(event->button(), event->buttonDownScenePos(event->button()));
        doubleClick.setButtonDownScreenPos(event->button(), event->buttonDownScreenPos(event->button()));
        doubleClick.setLastPos(event->lastPos());
        doubleClick.setLastScenePos(event->lastScenePos());
        doubleClick.setLastScreenPos(event->lastScreenPos());
        doubleClick.setButtons(event->buttons());
        doubleClick.setButton(event->button());
        doubleClick.setModifiers(event->modifiers());
        doubleClick.setSource(event->source());
        doubleClick.setFlags(event->flags());
        QGraphicsTextItem::mouseDoubleClickEvent(&doubleClick);
        return;
    }
    m_valueM = exactValue();
    setPlainText(QString::number(m_valueM, 'g', 6));
    setEditing(true, false);
    QGraphicsTextItem::mousePressEvent(event);
    // The press placed the cursor; the number shown is selected after it, so that typed digits
    // replace it instead of joining it.
    QTextCursor cursor = textCursor();
    cursor.select(QTextCursor::Document);
    setTextCursor(cursor);
    m_startPressPos = event->screenPos();
    m_startingEdit = true;
}

void CableLengthItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    // A hand that trembles while clicking does not shrink the selection; a drag selects.
    if (m_startingEdit && (event->screenPos() - m_startPressPos).manhattanLength() < QApplication::startDragDistance())
        return;
    m_startingEdit = false;
    if (m_hasDocument)
        QGraphicsTextItem::mouseMoveEvent(event);
    else
        QGraphicsItem::mouseMoveEvent(event);
}

void CableLengthItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    m_startingEdit = false;
    if (m_hasDocument)
        QGraphicsTextItem::mouseReleaseEvent(event);
    else
        QGraphicsItem::mouseReleaseEvent(event);
}

void CableLengthItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_hasDocument)
        QGraphicsTextItem::mouseDoubleClickEvent(event);
    else
        QGraphicsItem::mouseDoubleClickEvent(event);
}

bool CableLengthItem::sceneEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        // The base class types a tab into the text before any key handler sees it.
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            event->ignore();
            return true;
        }
        break;
    }
    case QEvent::GraphicsSceneContextMenu:
        // The text's own menu would paste any text.
        event->ignore();
        return true;
    default:
        break;
    }
    return QGraphicsTextItem::sceneEvent(event);
}

QVariant CableLengthItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == ItemSelectedChange && !value.toBool() && isEditing())
        setEditing(false, false);
    return QGraphicsTextItem::itemChange(change, value);
}

QString CableLengthItem::shownText() const
{
    return QString::number(m_valueM, 'g', 6) + tr(" m");
}

double CableLengthItem::textValue(const QString &text) const
{
    // A text that still reads as the value keeps the value's own digits: six significant ones
    // on show must not turn into a changed length.
    if (text == shownText() || text == QString::number(m_valueM, 'g', 6))
        return m_valueM;
    return parseLength(text);
}

double CableLengthItem::exactValue() const
{
    const QTile *cell = data(0).value<QTile *>();
    const QModelIndex line = cell ? cell->index() : QModelIndex();
    if (line.isValid()) {
        const double lengthM = line.data(TileRole::Length).toDouble();
        if (toPlainText() == QString::number(lengthM, 'g', 6) + tr(" m"))
            return lengthM;
    }
    return parseLength(toPlainText());
}
