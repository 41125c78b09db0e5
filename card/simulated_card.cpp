// The simulated card's PortIo: reads from the shared record, writes through it.
#include "card/simulated_card.h"

#include <utility>

SimulatedCard::SimulatedCard(std::string path) : store_(std::move(path)) {}

BYTE SimulatedCard::ReadPort(WORD port) {
    return ReadCardPort(store_.Load(), port);
}

void SimulatedCard::WritePort(WORD port, WORD value) {
    // A write far from the card takes no lock; the check is made again under the lock.
    if (!CardAnswers(store_.Load(), port)) return;
    CardState after;
    const bool reached = store_.Update(
        [&](CardState& card) { return WriteCardPort(card, port, LOBYTE(value)); }, after);
    if (reached && listener_) listener_(after);
}

bool SimulatedCard::SetBase(WORD base) {
    if (base < IO_BASE_FIRST || base > IO_BASE_LAST) return false;
    CardState after;
    store_.Update(
        [&](CardState& card) {
            card.base = base;
            return true;
        },
        after);
    if (listener_) listener_(after);
    return true;
}
