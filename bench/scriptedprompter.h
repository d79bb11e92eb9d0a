// The prompter of the timed edits: every box is answered with its first button ("Yes" to a
// question), so nothing waits for a user; each box is also written to stderr, since a box other
// than a question means that an edit was refused.
#pragma once

#include "prompter.h"

class ScriptedPrompter : public Prompter
{
public:
    int ask(const Message &message) override;
    QString openFileName(const FileRequest &) override { return QString(); }
    QString saveFileName(const FileRequest &) override { return QString(); }
    QString existingDirectory(const FileRequest &) override { return QString(); }
};

// Installs a prompter for a measurement and uninstalls it however the measurement ends.
struct PrompterScope
{
    explicit PrompterScope(Prompter *prompter) { Prompter::install(prompter); }
    ~PrompterScope() { Prompter::install(nullptr); }
    PrompterScope(const PrompterScope &) = delete;
    PrompterScope &operator=(const PrompterScope &) = delete;
};
