#pragma once

#include <QString>

namespace core {

// The print choices of the print settings dialog.
struct PrintSettings {
    enum Kind { Html = 0, Writer = 1, Pdf = 2 };
    qint32 printtype = Html;
    bool printview = false;     // include the spread view
    bool printschema = false;   // the spread view as rectangles only
    bool printbigcards = false; // include each card's full-size picture
    bool printexpl = false;     // include each card's meaning text
    QString tcomm;              // the comment, lines joined by CR LF
    bool operator==(const PrintSettings&) const = default;
};

} // namespace core
