#pragma once

#include <QLocale>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <stdexcept>

namespace platform::office {

// Any failure of the office: it is missing, it refused a call, it died or stopped answering.
class OfficeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One Writer document built through the office suite's automation interface. Each call stands for
// the automation call of the same name on the object given in its comment; a failure throws
// OfficeError. One document is built at a time; the office itself stays up between documents.
class OfficeBridge {
public:
    virtual ~OfficeBridge() = default;

    // The service manager `ob` and ob.createInstance("com.sun.star.frame.Desktop"); starts the
    // office when it is not running yet.
    virtual void createDesktop() = 0;
    // desktop.loadComponentFromURL(url, "_blank", 0, [Hidden = hidden]): the new document, built
    // out of sight. A new hidden Writer document ("private:factory/swriter") is the one
    // prepareDocument loaded ahead when the office still holds it, else loaded now.
    virtual void loadComponentFromURL(const QUrl& url, bool hidden) = 0;
    // createDesktop, then desktop.loadComponentFromURL("private:factory/swriter", "_blank", 0,
    // [Hidden = true]), createBitmapTable, setDocumentLanguage(language) and getText ahead of
    // time: an empty hidden document kept for the next document built, so that it begins at
    // once. Nothing when one is kept already or a document is being built. A document kept and
    // never used is closed at shutDown; it is never shown.
    virtual void prepareDocument(const QLocale& language) = 0;
    // document.createInstance("com.sun.star.drawing.BitmapTable"); nothing when the document was
    // prepared with it
    virtual void createBitmapTable() = 0;
    // document.createInstance("com.sun.star.text.Defaults").setPropertyValue("CharLocale", ...):
    // the language of the document's text, which its default style carries; nothing when the
    // document was prepared in that language
    virtual void setDocumentLanguage(const QLocale& language) = 0;
    // text = document.getText(); nothing when the document was prepared with it
    virtual void getText() = 0;
    // text.appendTextPortion(text, properties): the text added at the end of the document with its
    // character and paragraph properties, in one call. Every CR in the text starts a new
    // paragraph, and every paragraph the text touches takes the paragraph properties, the one it
    // starts in and the empty one it leaves at the end included.
    virtual void appendTextPortion(const QString& text, const QVariantMap& properties) = 0;
    // graphic = document.createInstance("com.sun.star.text.TextGraphicObject")
    virtual void createGraphicObject() = 0;
    // bitmap table.insertByName(name, picture file URL)
    virtual void insertByName(const QString& name, const QUrl& picture) = 0;
    // graphic.setPropertyValues(names, values); "AnchorType" as a number (1: as a character),
    // "Width" and "Height" together as the graphic's size
    virtual void setGraphicProperties(const QVariantMap& properties) = 0;
    // graphic.setPropertyValue("GraphicURL", bitmap table.getByName(name)): the graphic shows the
    // document's own copy of the picture, so the stored document carries the picture itself.
    virtual void setGraphicFromTable(const QString& name) = 0;
    // text.appendTextContent(graphic, []): the graphic at the end of the document
    virtual void appendTextContent() = 0;
    // bitmap table.removeByName(name)
    virtual void removeByName(const QString& name) = 0;
    // document.storeAsURL(url, []): the document is stored and from then on belongs to that
    // file. Until then the office holds its views still and keeps no undo steps (locked when the
    // document is loaded, unlocked now): it is laid out once rather than after every call, and
    // the user cannot undo the building of the document.
    virtual void storeAsURL(const QUrl& url) = 0;
    // frame.getContainerWindow().setVisible(true) and toFront(), with the document's frame: the
    // document just stored is shown to the user, who keeps it; the bridge lets go of it
    virtual void showDocument() = 0;

    // After a failure: closes a document that is still held, so no hidden document stays behind
    // in the office. Never throws.
    virtual void closeDocument() noexcept = 0;
    // Releases `ob` and everything reached through it; the office stays up for the next document.
    virtual void release() noexcept = 0;

    // From any thread, while a document is built: the user gave up. The call waiting for the
    // office fails at once, and so does every later call until the next createDesktop.
    virtual void cancel() noexcept = 0;

    // The program ends: an office this program started is ended when it holds no document the
    // user still has open, else left running for the user. Never waits long.
    virtual void shutDown() noexcept = 0;

    // The program starts: an office an earlier run left behind (the run was killed) is ended
    // when it holds no document of the user's and no other running copy of the program uses
    // it. Never starts an office, never waits long.
    virtual void endLeftOffice() noexcept = 0;
};

// Where the office program is and how long it may take.
struct OfficeOptions {
    QString program = QStringLiteral("soffice"); // a name on the PATH or a full path
    QString profileFolder;      // the office's own user profile, private to this program
    bool headless = false;      // no windows at all (tests); else the opened document shows
    int startTimeoutMs = 60000; // from starting the office to its first answer
    int callTimeoutMs = 30000;  // the longest any single call may take
    // The bridge's module, for tests and benchmarks that run outside the program's folder; the
    // program itself leaves it empty and finds the module beside itself.
    QString moduleFile;
};

// The office bridge: the office suite's C++ bridge, loaded from its own module beside the program
// the first time it is asked for, so the program starts without the office's libraries and still
// starts when the office suite is gone. Without the module (a build without the suite's SDK, or
// the suite removed since) a bridge that fails at the first call.
std::shared_ptr<OfficeBridge> makeOfficeBridge(const OfficeOptions& options);

// The module's one entry point.
using MakeOffice = OfficeBridge* (*)(const OfficeOptions& options);
inline constexpr const char* MakeOfficeSymbol = "quorvane_make_office";

} // namespace platform::office
