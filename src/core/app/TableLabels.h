#pragma once

#include <QString>

namespace core {

struct ProgramState;

// The words of the table's labels, in the current language.
struct TableLabels {
    QString spread;    // Label1: the spread's name
    QString prompt;    // Label2: what to do next
    QString majorOnly; // Label4: the Major Arcana indicator, empty when all cards are in play
};

TableLabels tableLabels(const ProgramState& state);

} // namespace core
