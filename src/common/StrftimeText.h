#pragma once

#include <QDateTime>
#include <QString>

// The date and time written with a strftime format, as the texts hold them ("%d.%m.%Y.").
QString StrftimeText(const QString& format, const QDateTime& time);
