// What the tile view asks of the editing side (the actions and their history).
#pragma once

class QModelIndex;

class TileViewEditing
{
public:
    virtual ~TileViewEditing() = default;
    // A cable length typed on the scheme has been written to the line (its length role); the
    // editing side records the step.
    virtual void rechangeLengthCable(const QModelIndex &line) = 0;
};
