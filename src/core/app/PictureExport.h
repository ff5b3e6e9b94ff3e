#pragma once

#include "core/output/TablePicture.h"

#include <QImage>
#include <QString>

#include <functional>
#include <optional>

namespace core {

struct ProgramState;

// What making a picture of the table asks of the screen.
class PictureDialogs {
public:
    virtual ~PictureDialogs() = default;

    struct PictureFileRequest {
        QString folder;
        QString name;         // the file name offered
        QString screenFilter; // the file type of a picture at the screen's size
        QString printFilter;  // the file type of a picture twice as large
    };
    struct PictureFile {
        QString path; // ends in ".png"; a file there is to be replaced
        bool forPrint = false;
    };
    // The save dialog, which adds the extension and asks before a file is replaced; nothing
    // when cancelled.
    virtual std::optional<PictureFile> choosePictureFile(const PictureFileRequest& request) = 0;
    virtual void showMessage(const QString& text) = 0;
    virtual void putOnClipboard(const QImage& picture) = 0;
};

// Readings > Export picture... and Copy picture: the table as a picture to share.
class PictureExport {
public:
    // `sources` gives the positions' pictures as the table shows them; `today` the date that
    // begins the file name offered.
    PictureExport(const ProgramState& state, PictureDialogs& dialogs,
                  std::function<PositionSources()> sources, std::function<QString()> today);

    // Asks for a file and saves the picture of the table into it.
    void exportPicture();
    // Puts the picture of the table on the clipboard.
    void copyPicture();

    // What the picture shows; nothing while no spread lies on the table.
    std::optional<TablePictureRequest> request() const;

private:
    std::optional<TablePictureRequest> requestOrMessage();

    const ProgramState& st;
    PictureDialogs& dialogs_;
    std::function<PositionSources()> sources_;
    std::function<QString()> today_;
};

} // namespace core
