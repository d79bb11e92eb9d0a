// Small menu, tool bar and window pictures, each drawn into a 32 x 32 box and rendered at any size.
#pragma once

#include <QImage>
#include <QPainter>

namespace IconParts {

using Draw = void (*)(QPainter &);

// Renders a drawing of the 32 x 32 box at size x size pixels.
QImage render(Draw draw, int size);

void solution(QPainter &p);
void project(QPainter &p);
void newProject(QPainter &p);
void controller(QPainter &p);
void selectController(QPainter &p);
void openFolder(QPainter &p);
void save(QPainter &p);
void saveAll(QPainter &p);
void close(QPainter &p);
void resistor(QPainter &p);
void calculate(QPainter &p);
void calculateOn(QPainter &p);
void outlay(QPainter &p);
void undo(QPainter &p);
void redo(QPainter &p);
void report(QPainter &p);
void smallIcons(QPainter &p);
void mediumIcons(QPainter &p);
void pinOutline(QPainter &p);
void pinFilled(QPainter &p);
void addUnit(QPainter &p);
void addNode(QPainter &p);
void addLine(QPainter &p);
void resizeLine(QPainter &p);
void changeUnit(QPainter &p);
void copy(QPainter &p);
void paste(QPainter &p);
void remove(QPainter &p);
void componentBase(QPainter &p);
void unit(QPainter &p);
void cable(QPainter &p);
void logo(QPainter &p);

} // namespace IconParts
