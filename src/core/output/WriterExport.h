#pragma once

#include "core/output/ReportRequest.h"

#include <QLocale>
#include <QSize>

namespace platform::office {
class OfficeBridge;
}

namespace core {

// One character format of the Writer document: colour as 0xRRGGBB, height in points, weight in
// the office's units (100 normal, 150 bold), the paragraph breaks that follow the text, and
// whether its paragraphs stay on the page of the paragraph that follows (headings do).
struct WriterFormat {
    qint32 color;
    float height;
    float weight;
    int breaks;
    bool keepWithNext;
};

namespace writer {
inline constexpr WriterFormat Heading{255, 16, 150, 2, true};     // blue
inline constexpr WriterFormat PositionTitle{0, 12, 150, 1, true}; // black
inline constexpr WriterFormat CardName{30720, 12, 150, 2, true};  // dark green
inline constexpr WriterFormat Meaning{0, 10, 100, 2, false};      // black, normal weight
} // namespace writer

// The name of position i's picture in the document's bitmap table: "ImageID07", "ImageID10".
QString writerImageName(int position);
inline constexpr const char* WriterViewImageName = "MyUniqueImageID";

// A picture's size in the document, in hundredths of a millimetre, from its size in pixels and
// the screen's pixels per inch; a picture larger than the page's writing area is shrunk in
// proportion to fit it.
QSize writerPictureSize(QSize pixels, int pixelsPerInch);

// A card's picture in the document at the size of a real card, in hundredths of a millimetre.
QSize writerCardSize(QSize pixels);

// The language the document's text is in: the interface language's (British English for the
// English pack).
QLocale documentLanguage(const QString& language);

// Builds the reading as a Writer document through the office, out of sight: the heading, the
// spread view, and per position its title, the card's name, its picture and its meaning, as the
// print settings choose. The document is stored in the Saved folder under a name like a reading
// file's and then opened visibly in the office. Any failure closes the document still being built
// and ends in a failed outcome.
ReportOutcome ExportinOpenOf(const ReportRequest& request, platform::office::OfficeBridge& office,
                             ReportProgress& progress);

} // namespace core
