#pragma once

#include "platform/office/OfficeBridge.h"

#include <memory>

namespace platform::office {

// The office bridge through LibreOffice's C++ UNO API. It starts its own office (a private
// profile, a pipe of its own, no window until a document is opened visibly), keeps it for the
// next document, and bounds every wait: a call that does not come back in time cuts the
// connection and ends that office, so the call fails instead of hanging.
class UnoOffice final : public OfficeBridge {
public:
    explicit UnoOffice(OfficeOptions options);
    ~UnoOffice() override;

    void createDesktop() override;
    void loadComponentFromURL(const QUrl& url, bool hidden) override;
    void prepareDocument(const QLocale& language) override;
    void createBitmapTable() override;
    void setDocumentLanguage(const QLocale& language) override;
    void getText() override;
    void appendTextPortion(const QString& text, const QVariantMap& properties) override;
    void createGraphicObject() override;
    void insertByName(const QString& name, const QUrl& picture) override;
    void setGraphicProperties(const QVariantMap& properties) override;
    void setGraphicFromTable(const QString& name) override;
    void appendTextContent() override;
    void removeByName(const QString& name) override;
    void storeAsURL(const QUrl& url) override;
    void showDocument() override;
    void closeDocument() noexcept override;
    void release() noexcept override;
    void cancel() noexcept override;
    void endLeftOffice() noexcept override;
    void shutDown() noexcept override;

    // The process group of the office this bridge started (0 when none): tests stop or end it.
    qint64 officeProcessGroup() const;
    // How many documents the office holds open, or -1 when it cannot be asked.
    int openDocumentCount();

private:
    struct State;
    std::unique_ptr<State> d;
};

} // namespace platform::office
