/*
 * Brings a version text into dotted form and splits it at the last point: the version is what
 * stands before it, the build what follows.
 */
#include "common/VersionText.h"

namespace {

QString Dotted(const QString& versionText) {
    QString text = versionText;
    text.remove(u' ');
    text.replace(u',', u'.');
    return text;
}

} // namespace

QString ExtractVersion(const QString& versionText) {
    const QString text = Dotted(versionText);
    // Without a point the index is -1, for which left returns the whole text.
    return text.left(text.lastIndexOf(u'.'));
}

QString ExtractBuild(const QString& versionText) {
    const QString text = Dotted(versionText);
    const qsizetype point = text.lastIndexOf(u'.');
    return point < 0 ? QString() : text.mid(point + 1);
}
