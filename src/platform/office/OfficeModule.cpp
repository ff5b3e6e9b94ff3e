// Finding the office bridge: the module beside the program, or a bridge that fails at once.
#include "platform/office/OfficeBridge.h"

#include <QCoreApplication>
#include <QLibrary>

namespace platform::office {
namespace {

class NoOffice final : public OfficeBridge {
public:
    void createDesktop() override { fail(); }
    void loadComponentFromURL(const QUrl&, bool) override { fail(); }
    void prepareDocument(const QLocale&) override { fail(); }
    void createBitmapTable() override { fail(); }
    void setDocumentLanguage(const QLocale&) override { fail(); }
    void getText() override { fail(); }
    void appendTextPortion(const QString&, const QVariantMap&) override { fail(); }
    void createGraphicObject() override { fail(); }
    void insertByName(const QString&, const QUrl&) override { fail(); }
    void setGraphicProperties(const QVariantMap&) override { fail(); }
    void setGraphicFromTable(const QString&) override { fail(); }
    void appendTextContent() override { fail(); }
    void removeByName(const QString&) override { fail(); }
    void storeAsURL(const QUrl&) override { fail(); }
    void showDocument() override { fail(); }
    void closeDocument() noexcept override {}
    void release() noexcept override {}
    void cancel() noexcept override {}
    void shutDown() noexcept override {}
    void endLeftOffice() noexcept override {}

private:
    [[noreturn]] static void fail() { throw OfficeError("the office bridge is not available"); }
};

// The module's entry point: the module a test or benchmark names, then beside the program, then
// where an installed program keeps it (<prefix>/lib/quorvane). No other place is ever looked at: a
// module is code run inside the program.
MakeOffice moduleEntry(const QString& named) {
    const QString programDir = QCoreApplication::applicationDirPath();
    QStringList places{programDir + QStringLiteral("/quorvane-office"),
                       programDir + QStringLiteral("/../lib/quorvane/quorvane-office")};
    if (!named.isEmpty()) places.prepend(named);
    for (const QString& place : places) {
        QLibrary module(place);
        if (!module.load()) continue;
        if (auto found = reinterpret_cast<MakeOffice>(module.resolve(MakeOfficeSymbol)))
            return found; // the module stays loaded for the rest of the run
        module.unload();
    }
    return nullptr;
}

} // namespace

std::shared_ptr<OfficeBridge> makeOfficeBridge(const OfficeOptions& options) {
    if (const MakeOffice make = moduleEntry(options.moduleFile))
        if (OfficeBridge* bridge = make(options)) return std::shared_ptr<OfficeBridge>(bridge);
    return std::make_shared<NoOffice>();
}

} // namespace platform::office
