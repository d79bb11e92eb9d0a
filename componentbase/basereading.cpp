/*
 * Picks one component base file for a reader: the user's file in the data folder when its read
 * will do, else the starter file in the application directory. readFile chooses the cable or kind
 * reader by content. usable decides whether a result will do. tell shows at most one message box
 * per call through acceptRead, so a failing user file and a failing starter file do not both
 * prompt.
 */
#include "basereading.h"

#include "apppaths.h"
#include "componentbaselocation.h"

namespace BaseReading {

namespace {

ComponentBaseFile::ReadResult readFile(Content content, const QString &path)
{
    return content == Content::Kinds ? ComponentBaseFile::readKinds(path) : ComponentBaseFile::readCables(path);
}

bool usable(Content content, const ComponentBaseFile::ReadResult &read)
{
    // A cables reader also takes a NoSensors status as usable.
    return read.ok() || (content == Content::Cables && read.status == ComponentBaseFile::ReadStatus::NoSensors);
}

// Tells why the read will not do, as the reader words it; true when a box was shown.
bool tell(Content content, const ComponentBaseFile::ReadResult &read, const ComponentBaseFile::FailureTexts *texts)
{
    if (!texts || read.status == ComponentBaseFile::ReadStatus::Missing)
        return false;
    return !ComponentBaseFile::acceptRead(read, *texts, content == Content::Kinds);
}

} // namespace

Outcome userOrStarter(Content content, const ComponentBaseFile::FailureTexts *texts)
{
    Outcome outcome;
    const QString starter = ComponentBaseLocation::starterFilePath();
    const QString folder = AppPaths::dataFolder();
    const QString user = folder.isEmpty() ? QString() : folder + QLatin1Char('/') + ComponentBaseLocation::fileName();
    bool told = false;
    // Skipped when there is no data folder or its file is the starter file itself, so the same
    // file is not read twice.
    if (!user.isEmpty() && user != starter) {
        const ComponentBaseFile::ReadResult read = readFile(content, user);
        if (usable(content, read)) {
            outcome.read = read;
            outcome.path = user;
            return outcome;
        }
        told = tell(content, read, texts);
    }
    const ComponentBaseFile::ReadResult read = readFile(content, starter);
    if (usable(content, read)) {
        outcome.read = read;
        outcome.path = starter;
    } else if (!told) {
        tell(content, read, texts);
    }
    return outcome;
}

} // namespace BaseReading
