// The one rule by which Tarrow's readers take the component base: the user's base in Tarrow's data
// folder, else the starter base of the application directory.
#pragma once

#include "componentbasefile.h"

#include <QString>

namespace BaseReading {

enum class Content {
    // A base without "Sensors" will still do.
    Cables,
    Kinds,
};

struct Outcome
{
    // What was read of the file taken; no records when neither file would do.
    ComponentBaseFile::ReadResult read;
    // The file taken; empty when neither would do.
    QString path;

    bool usable() const { return !path.isEmpty(); }
};

// Reads the user's base, and the starter base when the user has none or it will not do. A base
// that will not do is told through the Prompter in the reader's own texts, once per call: when the
// user's base was told, a starter base that will not do either shows no second box. Null texts
// tell nothing.
Outcome userOrStarter(Content content, const ComponentBaseFile::FailureTexts *texts);

} // namespace BaseReading
