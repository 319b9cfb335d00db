/*
 * Hands a behaviour's delayed calls, sequences and enable changes to the engine, passing the
 * behaviour itself along; only the enabled flag is kept here.
 */
#include "platform/Component.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace varno {

void Behaviour::setEnabled(bool on) {
    if (enabled_ == on) return;
    // Stored before the engine is told, so enableChanged already reads the new value.
    enabled_ = on;
    engine().enableChanged(*this);
}

void Behaviour::invoke(std::string_view operation, float delay) {
    engine().invoke(*this, operation, delay);
}

void Behaviour::cancelInvoke(std::string_view operation) { engine().cancelInvoke(*this, operation); }

bool Behaviour::isInvoking(std::string_view operation) const {
    return engine().isInvoking(*this, operation);
}

void Behaviour::startSequence(std::string_view name, Sequence sequence) {
    // Moved, since this by-value parameter is not used again.
    engine().startSequence(*this, name, std::move(sequence));
}

void Behaviour::stopSequence(std::string_view name) { engine().stopSequence(*this, name); }

void Behaviour::stopAllSequences() { engine().stopSequences(*this); }

}  // namespace varno
