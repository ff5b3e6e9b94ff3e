#pragma once

#include <QString>

namespace core {

struct ProgramState;

// Makes `language` the program's language as if the program had started in it: the catalogue of
// its spreads, its interface texts, the card titles and the help file. The spread on the table
// takes the name it has in the new catalogue and, when the new language's file lays out the same
// positions, that file's explanations.
void changeLanguage(ProgramState& state, const QString& language);

} // namespace core
