#pragma once

namespace core {

// The interface texts by name: the value is the line of the language pack's List.lng that holds
// the text. Lines are never renumbered; new texts are appended at the end of every pack.
enum class Text : int {
    Ok = 0,
    Cancel = 1,
    MenuReadings = 2,
    MenuStart = 3,
    MenuOpen = 4,
    Save = 5, // the menu item, the Save buttons and the save-choice dialog
    MenuInput = 6,
    MenuPrint = 7,
    MenuExit = 8,
    MenuStartReading = 9,
    MenuSpreads = 10,
    MenuCreateSpread = 11,
    MenuEditSpread = 12,
    MenuView = 13,
    MenuToggleView = 14,
    MenuBackgroundColor = 15,
    MenuDefaultBackground = 16,
    MenuShowTips = 17,
    MenuOptions = 18,
    SelectDeck = 19, // the menu item and the deck dialog's caption
    MenuMajorOnly = 20,
    MenuUseReversed = 21,
    MenuDrawAutomatically = 22,
    MenuCutIn3Piles = 23,
    MenuImageSettings = 24,
    MenuHelp = 27,
    MenuContents = 28,
    About = 29, // the menu item and the About window's caption
    SelectSpread = 31,
    SelectSpreadForInput = 32, // appended to SelectSpread
    EditorNewSpread = 33,
    SelectSpreadForEdit = 34, // appended to SelectSpread
    EditorEditSpread = 35,
    EditorAdd = 36,
    EditorDelete = 37,
    EditorExplanation = 38,
    DeckCourtGroup = 40,
    DeckStrengthGroup = 41,
    DeckTraditional = 42,
    DeckNewAge = 43,
    AutoDrawSwitchedOff = 44,
    AutoDrawSwitchedOn = 45,
    ImageSettings = 46,
    ImageSettingsHint = 47,
    ImageWidth = 48,
    ImageHeight = 49,
    Apply = 50,
    TextField = 51,
    DoNotReverse = 52,
    DoNotEnlarge = 53,
    Shuffle = 62,
    Stop = 63,
    CutDeck = 64,
    SpreadComplete = 65,
    DrawFirstCard = 66,
    DrawSecondCard = 67,
    DrawThirdCard = 68,
    DrawCardBefore = 69, // before the card's ordinal
    DrawCardAfter = 70,  // after the card's ordinal
    Close = 71,
    SaveWithDeck = 72,
    SaveAsDefault = 73,
    AdditionalCard = 74,
    InputPrompt = 75,
    Straight = 76,
    Reversed = 77,
    ReversedWord = 78,
    CardAlreadyInSpread = 79,
    SelectCard = 80,
    PrintSettings = 81,
    PrintHtml = 83,
    PrintSpreadView = 84,
    PrintSchematic = 85,
    PrintSmallImages = 86,
    PrintBigCards = 87,
    PrintExplanations = 88,
    PrintComment = 89,
    NoCompleteReading = 92,
    ExtraDeckWarning = 106,
    ExtraDeckWarningEnd = 107,
    SpreadNotFound = 108,
    SpreadDamaged = 109,
    Comments = 112,
    NoComments = 113,
    MajorOnlyIndicator = 115,
    ReadingOpened = 116,
    CardForPosition = 117,
    OrientationGroup = 118,
    NoSpreadsFound = 119,
    NoSpreadsHint = 120,
    EditorNoPositions = 121,
    EditorUnexplained = 122,
    NotAWholeNumber = 125,
    SaveChangedMeaning = 126,
    SaveChangedMeaningCaption = 127,
    SignificatorExplanation = 128,
    ExplanationCaption = 129,
    Language = 130, // the menu item and the language dialog's caption
    SpreadNameCaption = 131,
    SpreadNameEmpty = 132,
    SpreadNameForbidden = 133,
    OverwriteBefore = 134,
    OverwriteAfter = 135,
    MenuCutDeck = 137,
    PrintWriter = 138,
    BuiltInSpreadFirst = 139, // the display names of the seven built-in spreads, 139 to 145
    AboutVersionLabel = 146,
    WriterFailed = 147,
    MenuSaveRestore = 148,
    PackDamaged = 149,
    SettingsNotSaved = 150,
    SpreadNeedsMoreCards = 151,
    AboutNotice = 153,   // the About window's notice line
    AboutHelpLink = 154, // the About window's link to the help
    EditorHint = 168,    // how to lay the positions in the spread editor
};

// One past the last line the program uses.
constexpr int TextLineCount = 169;

} // namespace core
