/*
 * Looks a key press up in a fixed table, first match winning.
 */
#include "window/BoardKeys.h"

#include <QKeyEvent>

namespace tarvok {

const BoardKey* boardKeyFor(const QKeyEvent& event) {
    for (const BoardKey& key : BoardKeys) {
        // Shift+S finds nothing, yet Shift+Left still gives PreviousDie.
        if (event.key() == key.key && (!key.plainOnly || event.modifiers() == Qt::NoModifier)) {
            return &key;
        }
    }
    return nullptr;
}

} // namespace tarvok
