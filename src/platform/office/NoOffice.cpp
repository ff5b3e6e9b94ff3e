// The office bridge of a build without the office suite's SDK: every document fails at once.
#include "platform/office/OfficeBridge.h"

namespace platform::office {
namespace {

class NoOffice final : public OfficeBridge {
public:
    void createDesktop() override { fail(); }
    void loadComponentFromURL(const QUrl&, bool) override { fail(); }
    void createBitmapTable() override { fail(); }
    void createTextCursor() override { fail(); }
    void setCursorProperty(const QString&, const QVariant&) override { fail(); }
    void insertString(const QString&) override { fail(); }
    void insertParagraphBreak() override { fail(); }
    void createGraphicObject() override { fail(); }
    void insertByName(const QString&, const QUrl&) override { fail(); }
    void setGraphicProperty(const QString&, const QVariant&) override { fail(); }
    void setGraphicFromTable(const QString&) override { fail(); }
    void insertTextContent() override { fail(); }
    void removeByName(const QString&) override { fail(); }
    void storeToURL(const QUrl&) override { fail(); }
    void dispose() override { fail(); }
    void closeDocument() noexcept override {}
    void release() noexcept override {}
    void shutDown() noexcept override {}

private:
    [[noreturn]] static void fail() {
        throw OfficeError("this program was built without the office bridge");
    }
};

} // namespace

bool officeBridgeBuiltIn() {
    return false;
}

std::shared_ptr<OfficeBridge> makeOfficeBridge(const OfficeOptions&) {
    return std::make_shared<NoOffice>();
}

} // namespace platform::office
