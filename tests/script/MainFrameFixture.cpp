/*
 * Builds the path of a named file in the environment's root folder.
 */
#include "MainFrameFixture.h"

QString MainFrameFixture::Path(const QString& name) const {
    return env.root() + QLatin1Char('/') + name;
}
