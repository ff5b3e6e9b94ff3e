// The frame of a Velloran card: border, field, title ribbon, numeral cartouche, corner ranks.
#pragma once

#include "CardCatalog.h"
#include "Palette.h"

#include <QPainter>
#include <QPainterPath>
#include <QRectF>

namespace deckgen {

namespace velloran {

constexpr int kWidth = 400;
constexpr int kHeight = 680;
// The field inside the border.
inline const QRectF kPanel(22, 22, 356, 636);
// The window in which a Major Arcanum's emblem stands.
inline const QRectF kWindow(46, 106, 308, 482);
inline const QPointF kEmblemCentre(200, 356);
// Title ribbon at the foot of the card.
inline const QRectF kBanner(56, 600, 288, 44);

} // namespace velloran

// Border and field; dark fields are used for the Major Arcana.
void drawVelloranBase(QPainter& p, const SuitScheme& s, bool darkField);
// Outline of the arched window, in card coordinates.
QPainterPath majorWindowPath();
// The arched night window of a Major Arcanum, with its sprinkle of stars.
void drawMajorWindow(QPainter& p, const SuitScheme& s, int number);
// Its gold edge, drawn over the emblem.
void drawMajorWindowEdge(QPainter& p, const SuitScheme& s);
void drawNumeralCartouche(QPainter& p, const SuitScheme& s, const QString& numeral);
void drawTitleBanner(QPainter& p, const SuitScheme& s, const QString& title);
// Rank and suit emblem in both upper corners of a minor card.
void drawCornerIndices(QPainter& p, const SuitScheme& s, const CardId& card);

} // namespace deckgen
