#include "PipLayout.h"

namespace deckgen {

QVector<QPointF> pipPositions(int rank) {
    constexpr qreal L = 0, C = 0.5, R = 1;
    constexpr qreal third = 1.0 / 3, twoThirds = 2.0 / 3;
    switch (rank) {
    case 1:
        return {{C, 0.5}};
    case 2:
        return {{C, 0}, {C, 1}};
    case 3:
        return {{C, 0}, {C, 0.5}, {C, 1}};
    case 4:
        return {{L, 0}, {R, 0}, {L, 1}, {R, 1}};
    case 5:
        return {{L, 0}, {R, 0}, {C, 0.5}, {L, 1}, {R, 1}};
    case 6:
        return {{L, 0}, {R, 0}, {L, 0.5}, {R, 0.5}, {L, 1}, {R, 1}};
    case 7:
        return {{L, 0}, {R, 0}, {C, 0.25}, {L, 0.5}, {R, 0.5}, {L, 1}, {R, 1}};
    case 8:
        return {{L, 0}, {R, 0}, {C, 0.25}, {L, 0.5}, {R, 0.5}, {C, 0.75}, {L, 1}, {R, 1}};
    case 9:
        return {{L, 0},         {R, 0},         {L, third}, {R, third}, {C, 0.5},
                {L, twoThirds}, {R, twoThirds}, {L, 1},     {R, 1}};
    case 10:
        return {{L, 0},         {R, 0},         {C, 1.0 / 6}, {L, third}, {R, third},
                {L, twoThirds}, {R, twoThirds}, {C, 5.0 / 6}, {L, 1},     {R, 1}};
    default:
        return {};
    }
}

} // namespace deckgen
