#pragma once

// A desktop that records what the program hands to it, and says whether it has a program for a
// file as the test wants.

#include "platform/ShellOpener.h"

#include <QStringList>

struct RecordingOpener : platform::ShellOpener {
    bool handler = true;
    QStringList opened;
    bool openFile(const QString& path) override {
        opened << path;
        return true;
    }
    bool openUrl(const QString& url) override {
        opened << url;
        return true;
    }
    void askHandlerFor(const QString&, QObject*, std::function<void(bool)> answer) override {
        answer(handler);
    }
};
