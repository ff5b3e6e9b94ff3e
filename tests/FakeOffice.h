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

    void record(const QString& call) {
        calls << call;
        if (!failAt.isEmpty() && call.startsWith(failAt))
            throw platform::office::OfficeError("failing on purpose");
    }
    static QString value(const QVariant& v) {
        return v.typeId() == QMetaType::Float ? QStringLiteral("%1f").arg(double(v.toFloat()))
                                              : v.toString();
    }

    void createDesktop() override { record(QStringLiteral("createDesktop")); }
    void loadComponentFromURL(const QUrl& url, bool hidden) override {
        record(QStringLiteral("loadComponentFromURL %1 %2")
                   .arg(url.toString(QUrl::FullyEncoded), hidden ? "hidden" : "visible"));
        if (hidden) documentOpen = true;
    }
    void createBitmapTable() override { record(QStringLiteral("createBitmapTable")); }
    void createTextCursor() override { record(QStringLiteral("createTextCursor")); }
    void setCursorProperty(const QString& name, const QVariant& v) override {
        record(QStringLiteral("cursor %1=%2").arg(name, value(v)));
    }
    void insertString(const QString& text) override {
        record(QStringLiteral("insertString ") + text);
    }
    void insertParagraphBreak() override { record(QStringLiteral("break")); }
    void createGraphicObject() override { record(QStringLiteral("createGraphicObject")); }
    void insertByName(const QString& name, const QUrl& picture) override {
        record(
            QStringLiteral("insertByName %1 %2").arg(name, picture.toString(QUrl::FullyEncoded)));
    }
    void setGraphicProperty(const QString& name, const QVariant& v) override {
        record(QStringLiteral("graphic %1=%2").arg(name, value(v)));
    }
    void setGraphicFromTable(const QString& name) override {
        record(QStringLiteral("getByName ") + name);
    }
    void insertTextContent() override { record(QStringLiteral("insertTextContent")); }
    void removeByName(const QString& name) override {
        record(QStringLiteral("removeByName ") + name);
    }
    void storeToURL(const QUrl& url) override {
        record(QStringLiteral("storeToURL ") + url.toString(QUrl::FullyEncoded));
    }
    void dispose() override {
        record(QStringLiteral("dispose"));
        documentOpen = false;
    }
    void closeDocument() noexcept override {
        closed = documentOpen;
        documentOpen = false;
    }
    void release() noexcept override { released = true; }
    void cancel() noexcept override { cancelled = true; }
    void shutDown() noexcept override {}
    void endLeftOffice() noexcept override {}
};
