// The named menu, tool bar, start page and window pictures of both programs.
#include "iconsets.h"

#include "iconparts.h"
#include "imagesink.h"

#include <QVector>

#include <iterator>

namespace {

// Pairs an output path, relative to the root given to ImageSink, with the drawing that fills it.
// writeSet renders each drawing at its table's size and passes the result to the sink under that
// path.
struct Named
{
    const char *path;
    IconParts::Draw draw;
};

// Each entry is rendered at 32 x 32. Several drawings (saveAll, openFolder, outlay, remove,
// newProject and controller) also appear in windowIcons, so one drawing can produce files in
// different folders at different sizes.
const Named actionIcons[] = {
    { "Resources/IconAction/actionCreateSolution.png", IconParts::solution },
    { "Resources/IconAction/actionCreateProject.png", IconParts::newProject },
    { "Resources/IconAction/addVyx.png", IconParts::controller },
    { "Resources/IconAction/iconSelectOpenedVORN.png", IconParts::selectController },
    { "Resources/IconAction/actionOpen.png", IconParts::openFolder },
    { "Resources/IconAction/actionSaveAll.png", IconParts::saveAll },
    { "Resources/IconAction/actionSave.png", IconParts::save },
    { "Resources/IconAction/actionClose.png", IconParts::close },
    { "Resources/IconAction/resistor.png", IconParts::resistor },
    { "Resources/IconAction/calculate.png", IconParts::calculate },
    { "Resources/IconAction/calculateOn.png", IconParts::calculateOn },
    { "Resources/IconAction/actionOutlay.png", IconParts::outlay },
    { "Resources/IconAction/undo.png", IconParts::undo },
    { "Resources/IconAction/redo.png", IconParts::redo },
    { "Resources/IconAction/actionLimereport.png", IconParts::report },
    { "Resources/IconAction/smallIconsButton.png", IconParts::smallIcons },
    { "Resources/IconAction/mediumIconsButton.png", IconParts::mediumIcons },
    { "Resources/PlusTileActions/au_action_add.png", IconParts::addUnit },
    { "Resources/PlusTileActions/node_action_add.png", IconParts::addNode },
    { "Resources/PlusTileActions/line_action_add.png", IconParts::addLine },
    { "Resources/ClickTileActions/resise_line_action.png", IconParts::resizeLine },
    { "Resources/ClickTileActions/rechange_ad_action.png", IconParts::changeUnit },
    { "Resources/ClickTileActions/copy_tile_action.png", IconParts::copy },
    { "Resources/ClickTileActions/paste_tile_action.png", IconParts::paste },
    { "Resources/ClickTileActions/remove_tile_action.png", IconParts::remove },
};

// Drawn into 16 x 16 at the left of a recent-list row.
const Named startPageMarks[] = {
    { "Resources/StartPage/select.png", IconParts::pinOutline },
    { "Resources/StartPage/pined.png", IconParts::pinFilled },
};

// Each entry is rendered at 64 x 64. The cable drawing appears twice, so it is written once under
// Resources/IconWindow and once at the root.
const Named windowIcons[] = {
    { "Resources/IconWindow/actionSaveAll.png", IconParts::saveAll },
    { "Resources/IconWindow/actionOpen.png", IconParts::openFolder },
    { "Resources/IconWindow/component_icon.png", IconParts::componentBase },
    { "Resources/IconWindow/outlay_icon.png", IconParts::outlay },
    { "Resources/IconWindow/remove_tile_action.png", IconParts::remove },
    { "Resources/IconWindow/au_icon.png", IconParts::unit },
    { "Resources/IconWindow/line_icon.png", IconParts::cable },
    { "Resources/IconWindow/add_proj_icon.png", IconParts::newProject },
    { "Resources/IconWindow/vyx_icon.png", IconParts::controller },
    // The cable dialog also names its icon by the bare file name in the application directory.
    { "line_icon.png", IconParts::cable },
};

// Each entry becomes one ICO file holding several sizes. Both entries use the same logo drawing.
const Named icoFiles[] = {
    { "Resources/IconWindow/vyx_calc_icon.ico", IconParts::logo },
    { "Resources/IconAction/logo.ico", IconParts::logo },
};

// Walks the half-open range [begin, end) and writes each entry as a PNG; an empty range writes
// nothing. The sink records encoding and write failures itself and nothing here checks them, so
// one failed file does not stop the rest of the set.
void writeSet(ImageSink &sink, const Named *begin, const Named *end, int size)
{
    for (const Named *n = begin; n != end; ++n)
        sink.png(QLatin1String(n->path), IconParts::render(n->draw, size));
}

} // namespace

namespace IconSets {

void writeAll(ImageSink &sink)
{
    // The three PNG sets run one after another at their fixed sizes. Errors from any of them pile
    // up in the same sink for main to report.
    writeSet(sink, std::begin(actionIcons), std::end(actionIcons), 32);
    writeSet(sink, std::begin(startPageMarks), std::end(startPageMarks), 16);
    writeSet(sink, std::begin(windowIcons), std::end(windowIcons), 64);
    // For each ICO path the same drawing is rendered at six sizes, from 16 to 128. ImageSink::ico
    // merges them into one file, and all six stay below its 256-pixel width limit.
    for (const Named &n : icoFiles) {
        QVector<QImage> sizes;
        for (int size : { 16, 24, 32, 48, 64, 128 })
            sizes << IconParts::render(n.draw, size);
        sink.ico(QLatin1String(n.path), sizes);
    }
}

} // namespace IconSets
