// Text forms of the simulated card for zavelto-card.
#include "tools/card_report.h"

#include <cstdio>

#include "model/address.h"
#include "model/output_table.h"

namespace {

// Divides the 36 outputs evenly into four lines.
constexpr int OUTPUTS_PER_LINE = 9;

std::string BaseText(WORD base) {
    char text[ADDRESS_TEXT_MAX + 1];
    FormatAddressText(base, text);
    return text;
}

std::string PortBytes(const CardState& card) {
    std::string text;
    for (int offset = 0; offset < CARD_PORTS; ++offset) {
        // Room for the separating space, two hex digits and the terminator; the first byte has no
        // space.
        char byte[4];
        std::snprintf(byte, sizeof byte, "%s%02X", offset == 0 ? "" : " ",
                      ReadCardPort(card, static_cast<WORD>(card.base + offset)));
        text += byte;
    }
    return text;
}

}  // namespace

// A missing or damaged file adds a first line that says so, and the card is then printed in the
// same form as otherwise.
std::string FormatCardReport(const CardState& card, CardFileStatus status) {
    std::string text;
    if (status == CardFileStatus::Missing) {
        text += "No state file yet: the card as at power-up.\n";
    } else if (status == CardFileStatus::Damaged) {
        text += "The state file is damaged: the card as at power-up.\n";
    }
    text += "Base port: " + BaseText(card.base) + "\n";
    text += "Changes:   " + std::to_string(card.changes) + "\n";
    text += "Ports:     +0 +1 +2 +3 +4 +5 +6 +7\n";
    text += "           " + PortBytes(card) + "\n";
    text += "Outputs:\n";
    for (int i = 0; i < OUTPUT_COUNT; ++i) {
        char cell[12];
        // The state is padded to three characters so that the columns line up, which makes each
        // cell eight characters long.
        std::snprintf(cell, sizeof cell, "%4d %-3s", i + 1, CardOutputOn(card, i) ? "on" : "off");
        text += cell;
        // True after outputs 9, 18, 27 and 36. The padding behind a final "on" is removed before
        // the line break.
        if ((i + 1) % OUTPUTS_PER_LINE == 0) {
            while (!text.empty() && text.back() == ' ') text.pop_back();
            text += "\n";
        }
    }
    return text;
}

// With outputs 4 and 7 on, the line ends in "on: 4 7"; with no output on, it ends in "on: none".
std::string FormatCardChange(const CardState& card) {
    std::string text = "change " + std::to_string(card.changes) + ": base " + BaseText(card.base) +
                       ", ports " + PortBytes(card) + ", on:";
    bool any = false;
    for (int i = 0; i < OUTPUT_COUNT; ++i) {
        if (CardOutputOn(card, i)) {
            text += " " + std::to_string(i + 1);
            any = true;
        }
    }
    if (!any) text += " none";
    return text + "\n";
}
