#pragma once

#include <QString>

class PlannerDocument;

// The values of the settings dialog as its controls hold them: the three
// number fields as typed, the other choices as item indexes.
struct WorkSettings {
    QString LengthCm;    // work-area length, at most 4 digits
    QString WidthCm;     // work-area width, at most 4 digits
    QString GridCm;      // grid spacing, at most 2 digits
    int LaneItem = 0;    // LaneFactor - 1
    int BrandItem = 0;   // 0 NINCO, 1 SCX
    int DetailLevel = 3; // 1..5
    bool ColourCode = false;
    int LanguageItem = 0; // Language - 1
    int BoardItem = -1;   // 0..3, -1 for none
    // Which choices the dialog offers.
    bool LaneChoiceEnabled = true;
    bool BrandChoiceEnabled = true;
};

// The four board colours the dialog offers, by item.
int BoardItemOf(unsigned colour);
unsigned BoardColourOf(int item);

// Fills the dialog from the document; also copies the work area into the
// circuit's area fields, as opening the dialog does.
WorkSettings ReadWorkSettings(PlannerDocument& document);

// What leaving a work-area field makes of its text: above 1200 becomes
// "1200", 0 becomes the current size in cm, leading zeros go. An empty
// field stays empty.
QString WorkFieldOnExit(const QString& text, int currentMm);

// Empty when every field holds a usable number, else the slot-free reason
// (in English and Spanish through OwnText, see texts/own_texts.h).
bool WorkSettingsValid(const WorkSettings& settings);

// Stores the values into the document. Returns true when the language
// changed; a circuit still called by the plain start-up name is renamed
// into the new language. Nothing is marked modified and nothing is laid out.
bool StoreWorkSettings(PlannerDocument& document, const WorkSettings& settings);
