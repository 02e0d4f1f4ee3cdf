/*
 * Registers the program's Qt resource bundles and ensures the default theme pictures, only on the
 * first call however often called.
 */
#include "core/LumtarResources.h"

#include "core/ThemePictures.h"

#include <QtGlobal>

void lumtarInitResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(lumtar);
        Q_INIT_RESOURCE(lumtar_images);
        Q_INIT_RESOURCE(layouts);
        Q_INIT_RESOURCE(lumtar_firmware);
        Q_INIT_RESOURCE(lumtar_customlights);
        ThemePictures::ensureDefault();
        return true;
    }();
    Q_UNUSED(done);
}
