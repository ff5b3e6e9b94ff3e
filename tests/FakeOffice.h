#pragma once

// An office that records the calls of the Writer export as lines of text, and fails where a test
// asks it to.

#include "platform/office/OfficeBridge.h"

#include <QStringList>

#include <atomic>

struct FakeOffice : platform::office::OfficeBridge {
    QStringList calls;
    QString failAt; // a call that throws, by its recorded line's start
    bool documentOpen = false;
    bool closed = false;
    bool released = false;
    std::atomic_bool cancelled = false;
    int shutDowns = 0;

    void record(const QString& call) {
        calls << call;
        if (!failAt.isEmpty() && call.startsWith(failAt))
            throw platform::office::OfficeError("failing on purpose");
    }
    static QString value(const QVariant& v) {
        return v.typeId() == QMetaType::Float ? QStringLiteral("%1f").arg(double(v.toFloat()))
                                              : v.toString();
    }
    // "name=value name=value ...", in the map's order (by name).
    static QString values(const QVariantMap& properties) {
        QStringList all;
        for (auto it = properties.cbegin(); it != properties.cend(); ++it)
            all << it.key() + u'=' + value(it.value());
        return all.join(u' ');
    }

    void createDesktop() override { record(QStringLiteral("createDesktop")); }
    void loadComponentFromURL(const QUrl& url, bool hidden) override {
        record(QStringLiteral("loadComponentFromURL %1 %2")
                   .arg(url.toString(QUrl::FullyEncoded), hidden ? "hidden" : "visible"));
        if (hidden) documentOpen = true;
    }
    void prepareDocument(const QLocale& language) override {
        record(QStringLiteral("prepareDocument ") + language.name());
    }
    void createBitmapTable() override { record(QStringLiteral("createBitmapTable")); }
    void setDocumentLanguage(const QLocale& language) override {
        record(QStringLiteral("language ") + language.name());
    }
    void getText() override { record(QStringLiteral("getText")); }
    // "appendTextPortion <text>", then " | " and its properties when it has any.
    void appendTextPortion(const QString& text, const QVariantMap& properties) override {
        record(QStringLiteral("appendTextPortion ") + text +
               (properties.isEmpty() ? QString() : QStringLiteral(" | ") + values(properties)));
    }
    void createGraphicObject() override { record(QStringLiteral("createGraphicObject")); }
    void insertByName(const QString& name, const QUrl& picture) override {
        record(
            QStringLiteral("insertByName %1 %2").arg(name, picture.toString(QUrl::FullyEncoded)));
    }
    void setGraphicProperties(const QVariantMap& properties) override {
        record(QStringLiteral("graphic ") + values(properties));
    }
    void setGraphicFromTable(const QString& name) override {
        record(QStringLiteral("getByName ") + name);
    }
    void appendTextContent() override { record(QStringLiteral("appendTextContent")); }
    void removeByName(const QString& name) override {
        record(QStringLiteral("removeByName ") + name);
    }
    void storeAsURL(const QUrl& url) override {
        record(QStringLiteral("storeAsURL ") + url.toString(QUrl::FullyEncoded));
    }
    void showDocument() override {
        record(QStringLiteral("showDocument"));
        documentOpen = false;
    }
    void closeDocument() noexcept override {
        closed = documentOpen;
        documentOpen = false;
    }
    void release() noexcept override { released = true; }
    void cancel() noexcept override { cancelled = true; }
    void shutDown() noexcept override { ++shutDowns; }
    void endLeftOffice() noexcept override {}
};
