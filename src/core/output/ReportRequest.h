#pragma once

#include "core/deck/CardNumbers.h"
#include "core/output/PrintSettings.h"
#include "core/spreads/Spread.h"
#include "core/util/FileWriter.h"
#include "core/util/ProgramFolders.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <array>

namespace core {

// Everything a report shows, copied from the table when the user asks for it, so the report can
// be made away from the window while the table goes on.
struct ReportRequest {
    ProgramFolders folders;
    QString scratch; // the report's own folder in the scratch folder: its pictures and page
    QString DeskName;
    QString langu;
    Spread spp;
    QString sprName;     // the spread's internal name
    QString spreadTitle; // the spread's display name
    std::array<QString, MaxCards> CdTitle{};
    QString reversedWord; // the pack's word put after a reversed card's name
    PrintSettings print;
    QSize cardSize; // every position picture's size on the table
    // Each position's picture as the table shows it (turned when the card lies reversed), where
    // the table has it; a report draws its view from them instead of decoding the files again.
    QList<QImage> shownPictures;
    int markerTop = 0; // the top of the spread area's marker, in the area's content coordinates
    int pixelsPerInch = 96;     // the screen's logical pixels per inch
    QString today;              // today's date in the user's short format
    quint32 tickCount = 0;      // the tick count that names a scratch report file
    bool extraCardDeck = false; // the deck carries the 79th card
};

// The steps a report goes through, shown while it is made.
enum class ReportStep { Pictures, Page, StartingOffice, Building, Storing, Opening };

// What a report tells the window while it is made, and asks of it. Both are called from the
// report's own thread.
class ReportProgress {
public:
    virtual ~ReportProgress() = default;
    virtual void step(ReportStep step) = 0;
    // Whether the user has cancelled the report: it then stops at its next step.
    virtual bool cancelled() const { return false; }
};

// How a report ended.
struct ReportOutcome {
    enum class Failure { None, HtmlFile, Writer, Pdf, Cancelled };
    Failure failure = Failure::None;
    QString file;          // the report file written
    bool openFile = false; // the desktop opens `file` with its usual program
    WriteOutcome written;  // the report file that could not be written, when that is the failure
};

} // namespace core
