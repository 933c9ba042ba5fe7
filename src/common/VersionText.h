#pragma once

#include <QString>

// Parts of a resource version text such as "2, 6, 1, 1007": "2.6.1" and "1007".
QString ExtractVersion(const QString& versionText);
QString ExtractBuild(const QString& versionText);
