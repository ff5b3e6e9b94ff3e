#pragma once

// A table without a window: it records what the operations ask of the screen and answers the
// dialogs from scripted choices.

#include "core/app/TableDialogs.h"
#include "core/app/TableObserver.h"
#include "core/app/TableSurface.h"

#include <QList>
#include <QStringList>

#include <deque>

struct FakeTable : core::TableDialogs, core::TableObserver, core::TableSurface {
    std::deque<std::pair<bool, QString>> spreadAnswers; // false: cancelled
    std::deque<std::optional<CardChoice>> cardAnswers;
    QStringList messages;
    QList<CardRequest> cardRequests;
    QList<int> meaningsOpened;
    QList<QPoint> backsDrawn;
    QList<QPoint> draws;
    int positionsBuilt = 0;
    std::deque<std::optional<QString>> commentAnswers; // nothing: "No comments"
    std::deque<std::optional<QString>> fileAnswers;    // nothing: cancelled
    QList<FileRequest> fileRequests;
    int extraDeckWarnings = 0;
    QString commentShown; // the standing comments window's text while it is shown
    bool commentsVisible = false;

    // The first scripted answer, taken off the script. (Built anew rather than copied: GCC
    // takes a copied empty answer for an uninitialised one.)
    static std::optional<QString> takeFront(std::deque<std::optional<QString>>& answers) {
        const bool given = answers.front().has_value();
        const QString text = answers.front().value_or(QString());
        answers.pop_front();
        return given ? std::optional<QString>(text) : std::nullopt;
    }

    void showMessage(const QString& text) override { messages << text; }
    std::optional<QString> chooseSpread(const SpreadRequest&) override {
        if (spreadAnswers.empty()) return std::nullopt;
        const auto [ok, name] = spreadAnswers.front();
        spreadAnswers.pop_front();
        if (!ok) return std::nullopt;
        return name;
    }
    std::optional<CardChoice> chooseCard(const CardRequest& request) override {
        cardRequests << request;
        if (cardAnswers.empty()) return std::nullopt;
        auto a = cardAnswers.front();
        cardAnswers.pop_front();
        return a;
    }
    void openMeaning(int card, bool, const QString&) override { meaningsOpened << card; }
    std::optional<QString> askComment() override {
        if (commentAnswers.empty()) return std::nullopt;
        return takeFront(commentAnswers);
    }
    std::optional<QString> chooseReadingFile(const FileRequest& request) override {
        fileRequests << request;
        if (fileAnswers.empty()) return std::nullopt;
        return takeFront(fileAnswers);
    }
    void warnExtraDeck() override { ++extraDeckWarnings; }

    void controlsChanged() override {}
    void positionsRebuilt() override { ++positionsBuilt; }
    void positionChanged(int) override {}
    void tipsChanged() override {}
    bool showAdditionalCard() override { return false; }
    void tableChanged() override {}
    void spreadAreaMoved() override {}
    void hideComments() override { commentsVisible = false; }
    void showComments(const QString& comment) override {
        commentShown = comment;
        commentsVisible = true;
    }

    void drawLargeBack(QPoint at) override { backsDrawn << at; }
    QImage grabTable(QRect rect) override { return QImage(rect.size(), QImage::Format_RGB32); }
    void drawOnTable(const QImage&, QPoint at, QRect) override { draws << at; }
    void fillTable(QRect) override {}
    void flushTable() override {}
};
