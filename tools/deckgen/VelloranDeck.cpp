/*
 * Renders one Velloran card as a 400 by 680 image. It classifies the number, takes that suit's
 * colour scheme, and then paints back to front: the frame, the face (a Major window and emblem, or
 * pips or a court figure with corner indices), and the title ribbon last.
 */
#include "VelloranDeck.h"

#include "CardCatalog.h"
#include "CourtFigures.h"
#include "MajorEmblems.h"
#include "MinorPips.h"
#include "Palette.h"
#include "VelloranFrame.h"

#include <QPainter>

namespace deckgen {

QImage renderVelloranCard(int number) {
    const CardId card = identifyCard(number);
    const SuitScheme& scheme = velloranScheme(card.suit);
    QImage image(velloran::kWidth, velloran::kHeight, QImage::Format_RGB32);
    image.fill(scheme.frame);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    const bool major = card.kind == CardKind::Major;
    drawVelloranBase(p, scheme, major);
    if (major) {
        drawMajorWindow(p, scheme, number);
        p.save();
        // Clipping to the arch and moving the origin to the emblem centre lets the emblem draw
        // around (0, 0) without spilling past the window; restore drops both before the gold edge
        // is laid over it.
        p.setClipPath(majorWindowPath());
        p.translate(velloran::kEmblemCentre);
        drawMajorEmblem(p, number, scheme);
        p.restore();
        drawMajorWindowEdge(p, scheme);
        drawNumeralCartouche(p, scheme, romanNumeral(number));
    } else {
        if (card.kind == CardKind::Pip)
            drawPipCard(p, card, scheme);
        else
            drawCourtFigure(p, card, scheme);
        drawCornerIndices(p, scheme, card);
    }
    drawTitleBanner(p, scheme, velloranTitle(number));
    p.end();
    return image;
}

} // namespace deckgen
