// The wizard's table of project types: icon, name and category, the name taking the free width.
#pragma once

#include <QTableView>

class TableViewTypeProject : public QTableView
{
    Q_OBJECT
public:
    explicit TableViewTypeProject(QWidget *parent = nullptr);

    // Icon and category columns fit their contents; the name column takes the rest.
    void updateColumns();

protected:
    void resizeEvent(QResizeEvent *event) override;
};
